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
    platform::SetSettingsDirectory(m_settings.path());
    platform::SetPaceScale(paceScale);
    platform::SeedRandom(seed);
    platform::SetEndThrows(true);
    platform::SetShutdownStep(&TR_Midi::CloseMidi);
    platform::RegisterGameFonts();
    QVN::ResetGameState();
    QVN::SetCurrentOptions({});
    ui::ClearBacklog();
}

TestEnvironment::~TestEnvironment() {
    platform::SetSettingsDirectory(QString());
    platform::SetPaceScale(1.0);
    platform::SetEndThrows(false);
    platform::SetShutdownStep(nullptr);
}
