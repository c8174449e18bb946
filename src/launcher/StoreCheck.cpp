/*
 * Checks the settings file before a start and turns any problem into a notice carrying the
 * launcher's own advice. tellDamagedStore is called first on every check, before the file is
 * examined.
 */
#include "launcher/StoreCheck.h"

#include "platform/SettingsStore.h"
#include "settings/StoreNotices.h"
#include "state/SettingsKeys.h"

namespace launcher {

bool settingsStoreReady(QWidget* parent) {
    QVN::tellDamagedStore(parent);
    const platform::StoreProblem problem = platform::checkSettingsFile(QVN::kSettingsApp);
    if (problem == platform::StoreProblem::None)
        return true;
    tellStoreStopsTheStart(parent, problem);
    return false;
}

void tellStoreStopsTheStart(QWidget* parent, platform::StoreProblem problem) {
    QVN::tellStoreProblem(
        parent, problem,
        QStringLiteral("このままではゲームを始められません。原因を取り除いてから、"
                       "もう一度「ゲームを始める」を押してください。"));
}

} // namespace launcher
