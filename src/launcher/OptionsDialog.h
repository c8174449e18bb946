#pragma once

#include "state/PlayerOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// The player's options, opened from the launcher: every choice is a list or a box that the
// keyboard alone can reach (Tab between them, arrows to choose, Enter to keep, Escape to leave).
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(const QVN::PlayerOptions& options, QWidget* parent = nullptr);

    // The options as chosen in the dialog now.
    QVN::PlayerOptions chosen() const;

    QComboBox* stageScale;
    QCheckBox* fullScreen;
    QComboBox* musicVolume;
    QComboBox* effectsVolume;
    QComboBox* soundFont;
    QComboBox* textPace;
    QComboBox* autoForward;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fill(const QVN::PlayerOptions& options);
};

// Shows the dialog over the launcher and stores what the player keeps.
void editPlayerOptions(QWidget* launcher);
