// Start-up times, each the median of several fresh processes:
//  - from starting the launcher to its window being painted;
//  - from the launcher's handshake (NXTCHK written, main executable started) to the settings
//    window's first paint, and to the SoundFont being ready behind it.
// The child processes run this executable again and do what the two real executables do first.
#include "BenchSupport.h"

#include "core/Main.h"
#include "launcher/LauncherWindow.h"
#include "platform/GameApplication.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "settings/SetProp.h"
#include "sound/SdlAudioEngine.h"
#include "sound/SystemAudio.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

constexpr int Runs = 15;

// Reports once the window's first paint has been handled.
class FirstPaintReporter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { bench::ReportMoment("shown"), std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

int launcherChild(int argc, char* argv[]) {
    QApplication application(argc, argv);
    platform::SetUpGameProcess();
    LauncherWindow window;
    FirstPaintReporter reporter;
    window.installEventFilter(&reporter);
    window.showCentred();
    return QApplication::exec();
}

// Reports once the settings window's first paint has been handled, then waits for the sound.
class SettingsPaintReporter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<SetProp*>(object) != nullptr)
            QMetaObject::invokeMethod(qApp, &reportSettingsThenSound, Qt::QueuedConnection);
        return false;
    }

private:
    static void reportSettingsThenSound() {
        bench::ReportMoment("settings");
        dynamic_cast<sound::SdlAudioEngine&>(sound::Engine()).waitUntilReady();
        bench::ReportMoment("sound");
        std::_Exit(0);
    }
};

int mainChild(int argc, char* argv[]) {
    QApplication application(argc, argv);
    platform::SetUpGameProcess();
    platform::SetShutdownStep(&TR_Midi::CloseMidi);
    sound::StartSystemAudio();
    platform::Randomize();
    SettingsPaintReporter reporter;
    application.installEventFilter(&reporter);
    if (QVN::AcceptLaunchHandshake())
        QVN::PlayStory(QVN::GameStory());
    return 1;
}

std::vector<double> launcherTimesMs() {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const qint64 start = bench::MonotonicMicroseconds();
        const qint64 shown = bench::ReportedMoment(bench::RunSelf({"launcher-child"}), "shown");
        if (shown > 0)
            times.push_back((shown - start) / 1000.0);
    }
    return times;
}

void measureMainStart() {
    QTemporaryDir config;
    platform::SetSettingsDirectory(config.path());
    std::vector<double> toSettings;
    std::vector<double> toSound;
    for (int run = 0; run < Runs; ++run) {
        const qint64 start = bench::MonotonicMicroseconds();
        QVN::WriteKey(QVN::Key::NXTCHK, QVN::LaunchToken);
        platform::FlushSettings();
        const QStringList lines =
            bench::RunSelf({"main-child"}, {"XDG_CONFIG_HOME=" + config.path()});
        const qint64 settings = bench::ReportedMoment(lines, "settings");
        if (settings < 0)
            continue;
        toSettings.push_back((settings - start) / 1000.0);
        toSound.push_back((bench::ReportedMoment(lines, "sound") - start) / 1000.0);
    }
    bench::PrintFigure("handshake to settings window painted, median", bench::Median(toSettings),
                       "ms", "<= 60 ms quiet machine");
    bench::PrintFigure("handshake to SoundFont ready, median", bench::Median(toSound), "ms",
                       "none; music waits for it");
    platform::SetSettingsDirectory(QString());
}

} // namespace

int main(int argc, char* argv[]) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == "launcher-child")
        return launcherChild(argc, argv);
    if (mode == "main-child")
        return mainChild(argc, argv);

    QCoreApplication application(argc, argv);
    bench::PrintFigure("launcher start to window shown, median", bench::Median(launcherTimesMs()),
                       "ms", "< 150 ms");
    measureMainStart();
}
