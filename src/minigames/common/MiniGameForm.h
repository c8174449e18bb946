#pragma once

#include "ui/GameForm.h"

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// What the mini-game windows have in common: closing one by hand ends the program, and each
// opens with a rules panel that waits for its go-on button.
class MiniGameForm : public GameForm {
    Q_OBJECT
public:
    using GameForm::GameForm;

    void Form_QueryUnload(bool& cancel) override;
};

namespace minigames {

// The light cyan rules panel in 14.25-point gothic, hidden until the game shows it.
void styleRulesLabel(QLabel& label);

// The rules lines joined by the game's line breaks, shown on the panel.
void showRules(QLabel& label, const QStringList& lines);

// Plays the winning fanfare once and waits for its end, never longer than half a minute however
// long a damaged file claims to last. Nothing may restart other music meanwhile.
void playFanfareToTheEnd();

} // namespace minigames
