/*
 * Catches the game's own keys across the whole application through an event filter on qApp. F11 or
 * Alt+Enter toggles full screen, F12 or Print takes a screenshot, and M without Ctrl or Alt
 * toggles mute unless an editable field has focus. A handled key is consumed, so no window sees
 * it.
 */
#include "ui/PlayerKeys.h"

#include "sound/SoundLevels.h"
#include "ui/FullScreen.h"
#include "ui/Screenshots.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Editable line and text fields, and every spin box, take typed letters, so M must stay a letter
// there.
bool typingIn(const QWidget* focus) {
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(focus))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(focus))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

// A key event reaches the filter once for each widget on its way up to the window: act on the
// first only.
bool firstReceiver(const QObject& watched) {
    if (!watched.isWidgetType())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    // With no focus widget, the key goes to the window itself, which is then the first receiver.
    return focus ? &watched == focus : static_cast<const QWidget&>(watched).isWindow();
}

} // namespace

void PlayerKeys::install() {
    static PlayerKeys* keys = nullptr;
    if (keys)
        return;
    // Made only once; parented to qApp, which deletes it.
    keys = new PlayerKeys;
    keys->setParent(qApp);
    qApp->installEventFilter(keys);
}

bool PlayerKeys::handle(int key, Qt::KeyboardModifiers modifiers, bool typing) {
    const bool alt = modifiers & Qt::AltModifier;
    if (key == Qt::Key_F11 || (alt && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
        ui::toggleFullScreen();
        return true;
    }
    if (key == Qt::Key_F12 || key == Qt::Key_Print) {
        ui::takeScreenshot();
        return true;
    }
    if (key == Qt::Key_M && !typing && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        sound::toggleMute();
        return true;
    }
    return false;
}

bool PlayerKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !firstReceiver(*watched))
        return false;
    const auto& press = static_cast<const QKeyEvent&>(*event);
    // A held key acts once, not at each repeat.
    if (press.isAutoRepeat())
        return false;
    return handle(press.key(), press.modifiers(), typingIn(QApplication::focusWidget()));
}
