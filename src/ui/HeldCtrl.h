#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Holding Ctrl skips through the story: a running speech stops after its current cycle and the
// waiting lines go on by themselves at a readable pace until Ctrl is released. Modifier keys do
// not repeat on every window system, so the keyboard state is asked while lines wait instead of
// counting on repeated key presses. Only the message window takes it: choices, games and other
// windows wait for the player as always.
namespace ui {

// Where the state of the modifier keys comes from; tests put a fake keyboard in. nullptr
// restores the real one.
using ModifierSource = Qt::KeyboardModifiers (*)();
void setModifierSource(ModifierSource source);

// Ctrl is down while the message window is the active window.
bool ctrlHeld();

// Ctrl has been held longer than a single press lasts: the player is skipping.
bool skippingHeld();

// Lives for one line's wait and keeps asking the keyboard meanwhile.
class HeldCtrlSkip {
public:
    HeldCtrlSkip();
    // True once the player is skipping and the line has been readable for a moment.
    bool advances() const;

private:
    QTimer m_poll;
    QElapsedTimer m_shown;
};

} // namespace ui
