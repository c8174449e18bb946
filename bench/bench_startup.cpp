// Start-up times, each the median of several fresh processes:
//  - from starting the launcher to its window being painted, at 1x, at 3x and at the automatic
//    size (which asks the window system for the screen first);
//  - peak memory of the game showing a story scene at 3x with its music playing;
//  - from the launcher's handshake (NXTCHK written, main executable started) to the settings
//    window's first paint, and to the SoundFont being ready behind it.
// The child processes run this executable again and do what the two real executables do first.
#include "BenchSupport.h"

#include "core/Main.h"
#include "launcher/LauncherWindow.h"
#include "platform/GameApplication.h"
#include "platform/Pacing.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/StageScale.h"
#include "scenario/Stage.h"
#include "settings/SetProp.h"
#include "sound/SdlAudioEngine.h"
#include "sound/SystemAudio.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "ui/ImageControl.h"
#include "ui/MainPicture.h"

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
                qApp, [] { bench::reportMoment("shown"), std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

int launcherChild(int argc, char* argv[]) {
    platform::useStageScale(argc > 2 ? QByteArray(argv[2]).toInt() : 1);
    QApplication application(argc, argv);
    platform::setUpGameProcess();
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
        bench::reportMoment("settings");
        dynamic_cast<sound::SdlAudioEngine&>(sound::engine()).waitUntilReady();
        bench::reportMoment("sound");
        std::_Exit(0);
    }
};

int mainChild(int argc, char* argv[]) {
    QApplication application(argc, argv);
    platform::setUpGameProcess();
    platform::setShutdownStep(&TR_Midi::CloseMidi);
    sound::startSystemAudio();
    platform::randomize();
    SettingsPaintReporter reporter;
    application.installEventFilter(&reporter);
    if (QVN::acceptLaunchHandshake())
        QVN::playStory(QVN::gameStory());
    return 1;
}

// A story scene at the given size: the office, the partner with her mouth, the music.
int sceneChild(int argc, char* argv[]) {
    platform::useStageScale(QByteArray(argv[2]).toInt());
    QApplication application(argc, argv);
    platform::setUpGameProcess();
    sound::startSystemAudio();
    dynamic_cast<sound::SdlAudioEngine&>(sound::engine()).waitUntilReady();
    TR_Midi::PlayMidi(QStringLiteral("LLWork2.mid"));
    QVN::openScene(QStringLiteral("jimusitu"));
    QVN::ShowPartnerPose(1);
    SharedForm<MainPicture>::get().Face[2]->show();
    platform::pause(1000);
    std::printf("peakkb %lld\n", static_cast<long long>(bench::peakResidentKilobytes()));
    std::fflush(stdout);
    std::_Exit(0);
}

std::vector<double> launcherTimesMs(const QString& scale) {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const qint64 start = bench::monotonicMicroseconds();
        const qint64 shown =
            bench::reportedMoment(bench::runSelf({"launcher-child", scale}), "shown");
        if (shown > 0)
            times.push_back((shown - start) / 1000.0);
    }
    return times;
}

void measureMainStart() {
    QTemporaryDir config;
    platform::setSettingsDirectory(config.path());
    std::vector<double> toSettings;
    std::vector<double> toSound;
    for (int run = 0; run < Runs; ++run) {
        const qint64 start = bench::monotonicMicroseconds();
        QVN::writeKey(QVN::Key::NXTCHK, QVN::LaunchToken);
        platform::flushSettings();
        const QStringList lines =
            bench::runSelf({"main-child"}, {"XDG_CONFIG_HOME=" + config.path()});
        const qint64 settings = bench::reportedMoment(lines, "settings");
        if (settings < 0)
            continue;
        toSettings.push_back((settings - start) / 1000.0);
        toSound.push_back((bench::reportedMoment(lines, "sound") - start) / 1000.0);
    }
    bench::printFigure("handshake to settings window painted, median", bench::median(toSettings),
                       "ms", "<= 60 ms quiet machine");
    bench::printFigure("handshake to SoundFont ready, median", bench::median(toSound), "ms",
                       "none; music waits for it");
    platform::setSettingsDirectory(QString());
}

} // namespace

int main(int argc, char* argv[]) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == "launcher-child")
        return launcherChild(argc, argv);
    if (mode == "main-child")
        return mainChild(argc, argv);
    if (mode == "scene-child")
        return sceneChild(argc, argv);

    QCoreApplication application(argc, argv);
    for (const auto& [scale, name] : {std::pair{"1", "1x"}, {"3", "3x"}, {"0", "automatic size"}})
        bench::printFigure(QStringLiteral("launcher start to window shown at %1, median").arg(name),
                           bench::median(launcherTimesMs(QString::fromLatin1(scale))), "ms",
                           "< 150 ms");
    const qint64 peak = bench::reportedMoment(bench::runSelf({"scene-child", "3"}), "peakkb");
    bench::printFigure("peak resident memory, story scene at 3x with music", peak / 1024.0, "MB",
                       "< 100 MB");
    measureMainStart();
}
