#pragma once

class GameForm;

// No window remembers its position: each is placed when it opens.
namespace QVN {

// Centres the window on the screen.
void CentreWindow(GameForm& window);

// Places a stage window a little above the middle of the screen and the message window 200
// twips below it (creating the message window if needed, without showing it).
void LayoutWindows(GameForm& stage);

// The halving both use: the difference rounded to whole twips (an exact half to the even
// neighbour), then halved truncating towards zero.
int halfDifferenceTwips(double larger, double smaller);

} // namespace QVN
