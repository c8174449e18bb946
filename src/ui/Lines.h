#pragma once

#include "state/GameState.h"

#include <QString>

// Lines in the message window, each returning only after the player has clicked the text or
// pressed a key, and the choice buttons. The window shows what it is given: who speaks is the
// story's business.
namespace QVN {

// 【speaker】, a line break and 「text」: how every spoken line reads, in the story and the games.
QString spokenLine(const QString& speaker, const QString& text);

void ShowNarration(const QString& text);
// A spoken line with the mouth animation of the picture window's Face(2).
void ShowSpeech(const QString& speaker, const QString& text);
// A spoken line shown whole at once, without the mouth animation.
void showSpokenLine(const QString& speaker, const QString& text);
// The player speaks under his given name.
void ShowPlayerLine(const QString& text);
// Two or three buttons (an empty third caption asks a two-way choice); the pressed button's
// number (1 to 3) is left in ChoiceResult.
void AskChoice(const QString& caption1, const QString& caption2, const QString& caption3);

} // namespace QVN
