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
    return SharedForm<MainMessage>::IsLoaded() &&
           QApplication::activeWindow() == &SharedForm<MainMessage>::get();
}

Qt::KeyboardModifiers modifiers() {
    ModifierSource source = modifierSource();
    return source ? source() : QGuiApplication::queryKeyboardModifiers();
}

} // namespace

void SetModifierSource(ModifierSource source) {
    modifierSource() = source;
    heldSince().invalidate();
}

bool CtrlHeld() {
    const bool held = messageWindowActive() && modifiers().testFlag(Qt::ControlModifier);
    if (!held)
        heldSince().invalidate();
    else if (!heldSince().isValid())
        heldSince().start();
    return held;
}

bool SkippingHeld() {
    return CtrlHeld() && heldSince().elapsed() >= platform::TimerInterval(kHoldBeforeSkipMs);
}

HeldCtrlSkip::HeldCtrlSkip() {
    // The ticks only wake the wait, which then asks advances().
    m_poll.start(platform::TimerInterval(kPollMs));
    m_shown.start();
}

bool HeldCtrlSkip::advances() const {
    return SkippingHeld() && m_shown.elapsed() >= platform::TimerInterval(kSkippedLineMs);
}

} // namespace ui
