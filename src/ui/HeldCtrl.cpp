#include "ui/HeldCtrl.h"

#include "platform/Pacing.h"
#include "ui/MainMessage.h"

#include <QApplication>

namespace ui {
namespace {

// About as long as a keyboard waits before it repeats a held key.
constexpr int kHoldBeforeSkipMs = 300;
// Ten lines a second: fast, yet each line can still be glimpsed.
constexpr int kSkippedLineMs = 100;
constexpr int kPollMs = 20;

ModifierSource& modifierSource() {
    static ModifierSource source = nullptr;
    return source;
}

QElapsedTimer& heldSince() {
    static QElapsedTimer timer;
    return timer;
}

bool messageWindowActive() {
    return SharedForm<MainMessage>::isLoaded() &&
           QApplication::activeWindow() == &SharedForm<MainMessage>::get();
}

Qt::KeyboardModifiers modifiers() {
    ModifierSource source = modifierSource();
    return source ? source() : QGuiApplication::queryKeyboardModifiers();
}

} // namespace

void setModifierSource(ModifierSource source) {
    modifierSource() = source;
    heldSince().invalidate();
}

bool ctrlHeld() {
    const bool held = messageWindowActive() && modifiers().testFlag(Qt::ControlModifier);
    if (!held)
        heldSince().invalidate();
    else if (!heldSince().isValid())
        heldSince().start();
    return held;
}

bool skippingHeld() {
    return ctrlHeld() && heldSince().elapsed() >= platform::timerInterval(kHoldBeforeSkipMs);
}

HeldCtrlSkip::HeldCtrlSkip() {
    // The ticks only wake the wait, which then asks advances().
    m_poll.start(platform::timerInterval(kPollMs));
    m_shown.start();
}

bool HeldCtrlSkip::advances() const {
    return skippingHeld() && m_shown.elapsed() >= platform::timerInterval(kSkippedLineMs);
}

} // namespace ui
