/*
 * Applies the isolated test setup to the platform layer and the shared game state on construction,
 * and puts the platform settings back on destruction.
 */
#include "support/TestEnvironment.h"

#include "platform/Fonts.h"
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "sound/TR_Midi.h"
#include "state/GameState.h"
#include "state/PlayerOptions.h"
#include "ui/Backlog.h"

TestEnvironment::TestEnvironment(double paceScale, std::uint64_t seed) {
    platform::setSettingsDirectory(m_settings.path());
    platform::setPaceScale(paceScale);
    platform::seedRandom(seed);
    platform::setEndThrows(true);
    platform::setShutdownStep(&TR_Midi::CloseMidi);
    platform::registerGameFonts();
    // Game state, options and backlog are cleared so that nothing from an earlier test carries
    // over.
    QVN::resetGameState();
    QVN::setCurrentOptions({});
    ui::clearBacklog();
}

TestEnvironment::~TestEnvironment() {
    // Lifted first, so that what the store still holds is written when it closes.
    platform::limitSettingsSpace(-1);
    platform::setSettingsDirectory(QString());
    platform::setPaceScale(1.0);
    platform::setEndThrows(false);
    platform::setShutdownStep(nullptr);
}

// Setting the same directory again is the call that drops the open store.
void TestEnvironment::reopenStore() const {
    platform::setSettingsDirectory(m_settings.path());
}
