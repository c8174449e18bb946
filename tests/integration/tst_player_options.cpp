/*
 * Checks the player options and the keys, backlog, pacing, screenshot and full-screen features
 * around the story windows. Options travel as a PlayerOptions value: loadPlayerOptions and
 * savePlayerOptions read and write it in its own settings section, and setCurrentOptions applies
 * it directly. Tests that drive the story use a Ticker whose callback acts each time it runs,
 * mostly only while the message window waits for a line or a choice. init opens an empty scene
 * under a fresh environment, and cleanup leaves full screen and unloads the windows before the
 * environment goes.
 */
#include "platform/SettingsStore.h"
#include "platform/StageScale.h"
#include "scenario/Stage.h"
#include "sound/SoundLevels.h"
#include "state/GameState.h"
#include "state/PlayerOptions.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/StoryWindowAccess.h"
#include "support/TestEnvironment.h"
#include "support/Ticker.h"
#include "ui/Backlog.h"
#include "ui/ClickableLabel.h"
#include "ui/FullScreen.h"
#include "ui/ImageControl.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/PlayerKeys.h"
#include "ui/Screenshots.h"
#include "ui/StoryWindows.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using QVN::PlayerOptions;

namespace {

// Sends one wheel event synchronously at the widget's centre with the given vertical angle delta;
// 120 is one notch up and −120 one notch down.
void sendWheel(QWidget& widget, int delta) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// Returns null when the message window holds no backlog view.
ui::BacklogView* backlogView() {
    return message().findChild<ui::BacklogView*>();
}

} // namespace

class PlayerOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void optionsRoundTripThroughTheStoreInTheirOwnSection();
    void damagedOptionsReadAsTheirDefaults_data();
    void damagedOptionsReadAsTheirDefaults();
    void automaticSizeIsTheLargestThatFits_data();
    void automaticSizeIsTheLargestThatFits();
    void backlogKeepsTheLastLinesInOrder();
    void backlogOpensOnWheelUpWhileTheStoryWaits();
    void autoForwardGoesOnAfterALineButNeverPastAChoice();
    void instantTextShowsNoTalkAnimation();
    void screenshotsSaveTheWindowsAsShown();
    void fullScreenTogglesAndLeavesThePlacementAlone();
    void muteKeyIsALetterWhileTyping();

private:
    std::unique_ptr<TestEnvironment> m_environment;
};

void PlayerOptionsTest::init() {
    m_environment = std::make_unique<TestEnvironment>();
    FakeAudioEngine::install();
    QVN::openScene(QString());
}

void PlayerOptionsTest::cleanup() {
    ui::setFullScreen(false);
    ui::unloadStoryWindows();
    // Pending deferred deletions run now, so widgets released that way are gone before the
    // environment is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_environment.reset();
}

void PlayerOptionsTest::optionsRoundTripThroughTheStoreInTheirOwnSection() {
    // An empty store reads as the defaults.
    QCOMPARE(QVN::loadPlayerOptions(), PlayerOptions{});
    PlayerOptions chosen;
    chosen.stageScale = 3;
    chosen.fullScreen = true;
    chosen.musicVolumeDb = -9;
    chosen.effectsVolumeDb = QVN::kSilentDb;
    chosen.soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    chosen.textPace = QVN::TextPace::Instant;
    chosen.autoForwardSeconds = 4;
    QVN::savePlayerOptions(chosen);
    // A fresh store reads what is on disk, as the game does when the launcher has started it.
    m_environment->reopenStore();
    QCOMPARE(QVN::loadPlayerOptions(), chosen);
    // The options live in their own section: the main key lookup finds no StageScale, while the
    // options section holds "3".
    QCOMPARE(QVN::readKey(QStringLiteral("StageScale")), QString());
    QCOMPARE(platform::getSetting(QVN::kSettingsApp, QVN::kOptionsSection, "StageScale"),
             QString("3"));
}

void PlayerOptionsTest::damagedOptionsReadAsTheirDefaults_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("scale too large") << "StageScale"
                                     << "4";
    QTest::newRow("scale zero") << "StageScale"
                                << "0";
    QTest::newRow("scale not a number") << "StageScale"
                                        << "big";
    QTest::newRow("full screen not a flag") << "FullScreen"
                                            << "yes";
    QTest::newRow("volume between steps") << "MusicVolume"
                                          << "-4";
    QTest::newRow("volume above full") << "MusicVolume"
                                       << "6";
    QTest::newRow("volume below silent") << "EffectsVolume"
                                         << "-200";
    QTest::newRow("volume with a fraction") << "EffectsVolume"
                                            << "-3.5";
    QTest::newRow("unknown pace") << "TextPace"
                                  << "turbo";
    QTest::newRow("auto-forward too long") << "AutoForward"
                                           << "9";
    QTest::newRow("auto-forward negative") << "AutoForward"
                                           << "-1";
}

// Only the damaged key is stored and the others are absent, so equality with the defaults shows
// the damaged value also fell back to its default.
void PlayerOptionsTest::damagedOptionsReadAsTheirDefaults() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    platform::saveSetting(QVN::kSettingsApp, QVN::kOptionsSection, key, stored);
    QCOMPARE(QVN::loadPlayerOptions(), PlayerOptions{});
}

void PlayerOptionsTest::automaticSizeIsTheLargestThatFits_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("factor");
    QTest::newRow("small laptop") << QSize(1366, 768) << 1;
    QTest::newRow("full HD") << QSize(1920, 1080) << 1;
    QTest::newRow("1440p") << QSize(2560, 1440) << 2;
    QTest::newRow("4K") << QSize(3840, 2160) << 3;
    QTest::newRow("8K stops at three") << QSize(7680, 4320) << 3;
    // An empty size falls back to factor 1.
    QTest::newRow("no screen") << QSize() << 1;
}

void PlayerOptionsTest::automaticSizeIsTheLargestThatFits() {
    QFETCH(QSize, screen);
    QFETCH(int, factor);
    QCOMPARE(platform::automaticStageScale(screen), factor);
}

void PlayerOptionsTest::backlogKeepsTheLastLinesInOrder() {
    for (int line = 0; line < 205; ++line)
        ui::recordLine(QStringLiteral("【小夏】\r\n「%1」").arg(line));
    const std::deque<QString>& lines = ui::backlogLines();
    QCOMPARE(lines.size(), ui::kBacklogLines);
    QCOMPARE(lines.front(), QString("【小夏】\n「5」"));
    QCOMPARE(lines.back(), QString("【小夏】\n「204」"));
}

void PlayerOptionsTest::backlogOpensOnWheelUpWhileTheStoryWaits() {
    // The name carries markup so the checks below can show it stays literal text, both in the
    // label and in the backlog's plain text.
    QVN::PlayerGivenName = QStringLiteral("<b>太郎</b>");
    int step = 0;
    QString shownWhileOpen;
    Ticker player([&] {
        if (message().waiting() != MainMessage::Waiting::Line)
            return;
        // Step 0 advances the narration. Steps 1 to 3 open and close the backlog while the player
        // line waits: by wheel and click, by PageUp and Escape, and by wheel up then down. The
        // last step advances the line, so step ends at 5.
        switch (step++) {
        case 0:
            QTest::mouseClick(message().Label1, Qt::LeftButton);
            break;
        case 1:
            sendWheel(message(), 120);
            QVERIFY(ui::backlogOpen());
            shownWhileOpen = backlogView()->toPlainText();
            // A click on the open backlog closes it and does not advance the story.
            QTest::mouseClick(backlogView()->viewport(), Qt::LeftButton);
            break;
        case 2:
            QVERIFY(!ui::backlogOpen());
            QTest::keyClick(&message(), Qt::Key_PageUp);
            QVERIFY(ui::backlogOpen());
            QTest::keyClick(backlogView(), Qt::Key_Escape);
            break;
        case 3:
            QVERIFY(!ui::backlogOpen());
            sendWheel(message(), 120);
            // A wheel turn down inside the open backlog closes it, which the next step checks.
            sendWheel(*backlogView()->viewport(), -120);
            break;
        default:
            QVERIFY(!ui::backlogOpen());
            QTest::mouseClick(message().Label1, Qt::LeftButton);
        }
    });
    QVN::ShowNarration(QStringLiteral("最初の行"));
    QVN::ShowPlayerLine(QStringLiteral("二行目"));
    QCOMPARE(message().Label1->text(), QString("【<b>太郎</b>】\r\n「二行目」"));
    QCOMPARE(step, 5);
    QVERIFY(shownWhileOpen.contains("最初の行"));
    QVERIFY(shownWhileOpen.contains("【<b>太郎</b>】\n「二行目」"));
    // The backlog lists older lines first.
    QVERIFY(shownWhileOpen.indexOf("最初の行") < shownWhileOpen.indexOf("二行目"));
}

void PlayerOptionsTest::autoForwardGoesOnAfterALineButNeverPastAChoice() {
    PlayerOptions options;
    options.autoForwardSeconds = 1;
    QVN::setCurrentOptions(options);
    // Paced a hundred times faster: a second of auto-forward passes in 10 ms.
    QElapsedTimer clock;
    clock.start();
    QVN::ShowNarration(QStringLiteral("ひとりでに進む行"));
    QVN::ShowSpeech(QStringLiteral("部長"), QStringLiteral("これもだ"));
    // No click is sent, so both lines must pass by themselves well within two seconds.
    QVERIFY(clock.elapsed() < 2000);

    qint64 choiceShownAt = -1;
    QVN::Int16 resultBeforeClick = -1;
    Ticker player([&] {
        if (message().waiting() != MainMessage::Waiting::Choice)
            return;
        if (choiceShownAt < 0)
            choiceShownAt = clock.elapsed();
        else if (clock.elapsed() - choiceShownAt > 200 && resultBeforeClick < 0) {
            resultBeforeClick = QVN::ChoiceResult;
            QTest::mouseClick(message().cmdSentakusi[1], Qt::LeftButton);
        }
    });
    QVN::AskChoice(QStringLiteral("はい"), QStringLiteral("いいえ"), QString());
    QCOMPARE(resultBeforeClick, QVN::Int16(0));
    // Clicking the button at index 1 gives result 2.
    QCOMPARE(QVN::ChoiceResult, QVN::Int16(2));
}

void PlayerOptionsTest::instantTextShowsNoTalkAnimation() {
    PlayerOptions options;
    options.textPace = QVN::TextPace::Instant;
    QVN::setCurrentOptions(options);
    // Giving Face[2] a picture lets its visibility show whether a talk animation ran; each tick
    // counts it.
    stage().Face[2]->setPicture(QPixmap(8, 8));
    int mouthShown = 0;
    Ticker player([&] {
        mouthShown += stage().Face[2]->isVisible() ? 1 : 0;
        if (message().waiting() == MainMessage::Waiting::Line)
            QTest::mouseClick(message().Label1, Qt::LeftButton);
    });
    QVN::ShowSpeech(QStringLiteral("小夏"),
                    QStringLiteral("二十文字ほどの長めのせりふを、ここで話します"));
    QCOMPARE(mouthShown, 0);
    // The line still ends with Label2 shown.
    QVERIFY(message().Label2->isVisible());
}

void PlayerOptionsTest::screenshotsSaveTheWindowsAsShown() {
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    // HOME points at a temporary directory and the pictures variable is unset, so the save path
    // comes from the temporary HOME; HOME is restored straight after.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_PICTURES_DIR");
    const QString saved = ui::takeScreenshot();
    qputenv("HOME", previousHome);

    QVERIFY(!saved.isEmpty());
    QCOMPARE(QFileInfo(saved).dir().dirName(), QString("Quorvin"));
    QVERIFY(
        QFileInfo(saved).fileName().contains(QRegularExpression("^Quorvin-\\d{8}-\\d{6}\\.png$")));
    const QImage picture(saved);
    const QRect both = stage().geometry() | message().geometry();
    // The image covers the union of the stage and message rectangles, scaled by the device pixel
    // ratio.
    QCOMPARE(picture.size(), both.size() * qApp->devicePixelRatio());
    // The message window's grey is where the message window is.
    const QPoint inMessage = message().geometry().topLeft() - both.topLeft() + QPoint(3, 3);
    QCOMPARE(picture.pixelColor(inMessage), QColor(0xE0, 0xE0, 0xE0));
}

void PlayerOptionsTest::fullScreenTogglesAndLeavesThePlacementAlone() {
    const QRect stageAt = stage().geometry();
    const QRect messageAt = message().geometry();
    auto backdrops = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->isVisible() && window->isFullScreen() ? 1 : 0;
        return count;
    };
    // Alt+Return enters full screen by adding exactly one full-screen backdrop, leaving both story
    // windows where they were.
    QVERIFY(PlayerKeys::handle(Qt::Key_Return, Qt::AltModifier, false));
    QVERIFY(ui::isFullScreen());
    QCOMPARE(backdrops(), 1);
    QCOMPARE(stage().geometry(), stageAt);
    QCOMPARE(message().geometry(), messageAt);
    QVERIFY(PlayerKeys::handle(Qt::Key_F11, Qt::NoModifier, false));
    QVERIFY(!ui::isFullScreen());
    // The backdrop may hide after the call returns, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(backdrops(), 0);
    QCOMPARE(stage().geometry(), stageAt);
    QCOMPARE(message().geometry(), messageAt);
}

void PlayerOptionsTest::muteKeyIsALetterWhileTyping() {
    const bool before = sound::isMuted();
    // The last argument marks typing; with it set, M returns false and leaves mute unchanged.
    QVERIFY(!PlayerKeys::handle(Qt::Key_M, Qt::NoModifier, true));
    QCOMPARE(sound::isMuted(), before);
    QVERIFY(PlayerKeys::handle(Qt::Key_M, Qt::NoModifier, false));
    QCOMPARE(sound::isMuted(), !before);
    QVERIFY(PlayerKeys::handle(Qt::Key_M, Qt::NoModifier, false));
    QCOMPARE(sound::isMuted(), before);
    // Ctrl+M is not taken as the mute key.
    QVERIFY(!PlayerKeys::handle(Qt::Key_M, Qt::ControlModifier, false));
}

QTEST_MAIN(PlayerOptionsTest)
#include "tst_player_options.moc"
