#pragma once

#include <QString>

// What the endings do with the story's picture and message windows.
namespace QVN {

// Hides both windows (they stay loaded) and clears the three sprite slots.
void hideStoryWindows();
// The picture window with the given background (unchanged for an empty key), placed and shown
// with the message window.
void openClosingScene(const QString& background);
// "おしまい。" without the go-on marker.
void showEndMark();
// "theend" in slot 0, centred, sliding down from just above the picture.
void slideInTheEnd();

} // namespace QVN
