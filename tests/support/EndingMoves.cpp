/*
 * Adds one handler to the ScriptedPlayer that ends the ending screens. It closes the staff roll
 * when shown, otherwise presses OK on the summary, and reports whether it acted.
 */
#include "support/EndingMoves.h"

#include "endings/EndMSG.h"
#include "endings/QVNEnd.h"
#include "support/ScriptedPlayer.h"

#include <QtTest>

namespace {

// isLoaded is checked before get, so a window that is not loaded is never asked for; hidden or
// unloaded gives null.
template <class W> W* shownWindow() {
    if (!SharedForm<W>::isLoaded() || !SharedForm<W>::get().isVisible())
        return nullptr;
    return &SharedForm<W>::get();
}

} // namespace

void addEndingMoves(ScriptedPlayer& player) {
    player.addHandler([] {
        if (QVNEnd* roll = shownWindow<QVNEnd>()) {
            roll->close();
            return true;
        }
        if (EndMSG* summary = shownWindow<EndMSG>()) {
            QTest::mouseClick(&summary->Command1, Qt::LeftButton);
            return true;
        }
        return false;
    });
}
