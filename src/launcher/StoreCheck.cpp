#include "launcher/StoreCheck.h"

#include "platform/SettingsStore.h"
#include "settings/StoreNotices.h"
#include "state/SettingsKeys.h"

namespace launcher {

bool SettingsStoreReady(QWidget* parent) {
    QVN::TellDamagedStore(parent);
    const platform::StoreProblem problem = platform::CheckSettingsFile(QVN::kSettingsApp);
    if (problem == platform::StoreProblem::None)
        return true;
    QVN::TellStoreProblem(
        parent, problem,
        QStringLiteral("このままではゲームを始められません。原因を取り除いてから、"
                       "もう一度「ゲームを始める」を押してください。"));
    return false;
}

} // namespace launcher
