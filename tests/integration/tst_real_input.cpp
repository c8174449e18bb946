/*
 * Sends real keyboard and mouse events through xdotool and checks what the game's windows make of
 * them: how fast a held Ctrl skips lines, that a double-click goes on only one line on the text or
 * the picture, that Return and keypad Enter press the focused game-over button, and that the stage
 * reopens at the same framed place. Each test starts from a fresh TestEnvironment with the message
 * window shown and active. While ShowNarration or ShowSpeech wait for a line to go on, Ticker
 * callbacks poll and click or check from inside that wait.
 */
#include "core/GOverform.h"
#include "platform/ButtonKeys.h"
#include "platform/Screen.h"
#include "scenario/Stage.h"
#include "state/GameState.h"
#include "support/FakeAudioEngine.h"
#include "support/PrivateDisplay.h"
#include "support/StoryWindowAccess.h"
#include "support/TestEnvironment.h"
#include "support/Ticker.h"
#include "ui/ClickableLabel.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/Placement.h"
#include "ui/StoryWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <functional>

// The faults here lived in the events the window system makes of a held key or a
// double-click, so this suite makes them with xdotool on a real X server, at real pace.
namespace {

// Runs xdotool without waiting for it, so that its events arrive while the game runs on.
// Real input arrives through the X server: look for its effect every few milliseconds.
constexpr int kRealInputTickMs = 5;

// The result of startDetached is dropped, so xdotool failing to start shows only as its effect
// never arriving.
void xdotool(const QStringList& arguments) {
    QProcess::startDetached(QStringLiteral("xdotool"), arguments);
}

} // namespace

class RealInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void heldCtrlSkipsAtAReadablePaceUntilReleased();
    void aDoubleClickGoesOnOneLine_data();
    void aDoubleClickGoesOnOneLine();
    void enterPressesTheFocusedButton();
    void theStageOpensInTheSamePlaceEveryTime();

private:
    std::unique_ptr<TestEnvironment> m_environment;
};

void RealInputTest::initTestCase() {
    if (!realInputAvailable())
        QSKIP("needs Xvfb and xdotool");
    platform::installButtonKeys();
}

void RealInputTest::init() {
    m_environment = std::make_unique<TestEnvironment>(1.0);
    FakeAudioEngine::install();
    QVN::openScene(QString());
    QVERIFY(QTest::qWaitForWindowExposed(&message()));
    // Activating the message window lets the key events xdotool sends reach the game rather than
    // another window.
    activate(message());
}

void RealInputTest::cleanup() {
    SharedForm<GOverform>::Unload();
    ui::unloadStoryWindows();
    m_environment.reset();
}

void RealInputTest::heldCtrlSkipsAtAReadablePaceUntilReleased() {
    int linesWhileHeld = 0;
    QElapsedTimer sinceRelease;
    bool lineWaitedAfterRelease = false;
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    // The keyup is scheduled 2 s on rather than awaited, because the loop below must keep showing
    // lines during the hold.
    QTimer::singleShot(2000, [&sinceRelease] {
        xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
        sinceRelease.start();
    });
    Ticker clicker(
        [&] {
            // Clicking only once a line has waited 700 ms after the release shows the skipping
            // stopped; that click sets the flag that ends the loop.
            if (lineWaits() && sinceRelease.isValid() && sinceRelease.elapsed() > 700) {
                lineWaitedAfterRelease = true;
                QTest::mouseClick(message().Label1, Qt::LeftButton);
            }
        },
        kRealInputTickMs);
    for (int line = 1; !lineWaitedAfterRelease; ++line) {
        // Every third line is a speech of 40 characters, so the pace is measured over longer lines
        // as well as short narrations.
        if (line % 3 == 0)
            QVN::ShowSpeech(QStringLiteral("小夏"), QString(40, QChar(0x3042)));
        else
            QVN::ShowNarration(QString::number(line));
        // sinceRelease becomes valid only when the keyup fires, so the count freezes at the last
        // line begun during the hold; ten lines a second over 2 s gives about 20.
        if (!sinceRelease.isValid())
            linesWhileHeld = line;
    }
    qInfo("lines gone on during a 2 s hold of Ctrl: %d", linesWhileHeld);
    // About ten a second once the hold is told from a press; far more would be unreadable.
    QVERIFY2(linesWhileHeld >= 8, "a held Ctrl does not skip");
    QVERIFY2(linesWhileHeld <= 25, "a held Ctrl races through the lines");
}

void RealInputTest::aDoubleClickGoesOnOneLine_data() {
    QTest::addColumn<bool>("onPicture");
    QTest::newRow("text") << false;
    QTest::newRow("picture") << true;
}

void RealInputTest::aDoubleClickGoesOnOneLine() {
    QFETCH(bool, onPicture);
    QWidget& target = onPicture ? static_cast<QWidget&>(stage()) : *message().Label1;
    // xdotool moves the real pointer in screen coordinates, so the target's centre is mapped to
    // global ones.
    const QPoint at = target.mapToGlobal(target.rect().center());
    bool doubleClicked = false;
    QElapsedTimer secondLineShown;
    Ticker clicker(
        [&] {
            if (!lineWaits())
                return;
            // Only the first waiting line gets the double-click, two clicks 120 ms apart; if the
            // second click also went on a line, the second narration would be dismissed before
            // staying 800 ms.
            if (!doubleClicked) {
                doubleClicked = true;
                xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"),
                         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                         QStringLiteral("120"), QStringLiteral("1")});
            } else if (message().Label1->text() == QStringLiteral("二")) {
                // Once the second line has stayed 800 ms the ticker clicks it itself, so
                // ShowNarration returns and the check below runs.
                if (!secondLineShown.isValid())
                    secondLineShown.start();
                else if (secondLineShown.elapsed() > 800)
                    QTest::mouseClick(message().Label1, Qt::LeftButton);
            }
        },
        kRealInputTickMs);
    QVN::ShowNarration(QStringLiteral("一"));
    QVN::ShowNarration(QStringLiteral("二"));
    QVERIFY2(secondLineShown.elapsed() > 800, "the second half of the double-click went on");
}

void RealInputTest::enterPressesTheFocusedButton() {
    GOverform& gameOver = SharedForm<GOverform>::get();
    gameOver.show();
    for (QPushButton* button : gameOver.Command1)
        button->show();
    QVERIFY(QTest::qWaitForWindowExposed(&gameOver));
    gameOver.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &gameOver);
    // Each key pairs with the 1-based answer of the button focused before it: Return with the
    // first button, KP_Enter with the second.
    const QList<std::pair<QString, int>> presses{{QStringLiteral("Return"), 1},
                                                 {QStringLiteral("KP_Enter"), 2}};
    for (const auto& [key, answer] : presses) {
        gameOver.Command1[answer - 1]->setFocus();
        QVN::AnimationPhase = 0;
        xdotool({QStringLiteral("key"), key});
        QTRY_COMPARE(QVN::AnimationPhase, answer);
    }
}

void RealInputTest::theStageOpensInTheSamePlaceEveryTime() {
    QList<QRect> places;
    for (int scene = 0; scene < 3; ++scene) {
        // Unloading first makes each pass open a new stage window, and the 500 ms wait gives the
        // window manager time to place it.
        ui::unloadStoryWindows();
        QVN::openScene(QStringLiteral("jimusitu"));
        QTest::qWait(500);
        places << stage().geometry();
    }
    // Without a frame, geometry and frameGeometry match and the frame-dependent checks below would
    // prove nothing.
    if (stage().frameGeometry() == stage().geometry())
        QSKIP("no window manager puts a frame around the windows");
    QCOMPARE(places[1], places[0]);
    QCOMPARE(places[2], places[0]);
    // The frame counted: the outer window a little above the middle of the screen.
    const int outerTop =
        QVN::halfDifferenceTwips(platform::screenSizeTwips().height(), stage().outerHeightTwips()) -
        1000;
    QVERIFY(qAbs(stage().topTwips() - outerTop) < platform::kTwipsPerPixel);
}

int main(int argc, char** argv) {
    // When runOnPrivateDisplay yields a status, that status becomes the exit code and no
    // QApplication is made in this process.
    if (const std::optional<int> status = runOnPrivateDisplay(argc, argv))
        return *status;
    QApplication app(argc, argv);
    RealInputTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_real_input.moc"
