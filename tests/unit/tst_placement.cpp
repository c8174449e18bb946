/*
 * Checks placement in twips. halfDifferenceTwips must round and then halve. CentreWindow must
 * centre a GameForm even when it is wider than the screen. LayoutWindows must lift the stage above
 * centre and create the hidden message window 200 twips below it.
 */
#include "platform/Screen.h"
#include "support/TestEnvironment.h"
#include "ui/GameForm.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/Placement.h"
#include "ui/StoryWindows.h"

#include <QtTest>

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void halvingRoundsThenTruncates_data();
    void halvingRoundsThenTruncates();
    void centredWindowSitsInTheMiddle();
    void messageWindowSits200TwipsUnderTheStage();
};

void PlacementTest::halvingRoundsThenTruncates_data() {
    QTest::addColumn<double>("larger");
    QTest::addColumn<double>("smaller");
    QTest::addColumn<int>("half");
    // The difference is rounded to a whole number, ties to even, then halved with truncation
    // toward zero. For example, 1001 gives 500, 1000.5 rounds to 1000 and gives 500, 1001.5 rounds
    // to 1002 and gives 501, and -3 gives -1.
    QTest::newRow("odd difference") << 12000.0 << 10999.0 << 500;
    QTest::newRow("even difference") << 12000.0 << 10000.0 << 1000;
    QTest::newRow("exact half rounds down to even") << 1000.5 << 0.0 << 500;
    QTest::newRow("exact half rounds up to even") << 1001.5 << 0.0 << 501;
    QTest::newRow("wider than the screen") << 9000.0 << 10001.0 << -500;
    QTest::newRow("negative half truncates towards zero") << 0.0 << 3.0 << -1;
}

void PlacementTest::halvingRoundsThenTruncates() {
    QFETCH(double, larger);
    QFETCH(double, smaller);
    QFETCH(int, half);
    QCOMPARE(QVN::halfDifferenceTwips(larger, smaller), half);
}

void PlacementTest::centredWindowSitsInTheMiddle() {
    TestEnvironment environment;
    const QSize screen = platform::screenSizeTwips();
    GameForm window;
    window.setClientSizeTwips(3000, 1500);
    QVN::CentreWindow(window);
    // Integer division drops the odd twip when the screen and window sizes differ by an odd
    // amount.
    QCOMPARE(window.leftTwips(), (screen.width() - 3000) / 2);
    QCOMPARE(window.topTwips(), (screen.height() - 1500) / 2);

    window.setClientSizeTwips(screen.width() + 3000, 1500);
    QVN::CentreWindow(window);
    // Wider than the screen by 3000 twips, the window starts 1500 twips left of its edge.
    QCOMPARE(window.leftTwips(), -1500);
}

void PlacementTest::messageWindowSits200TwipsUnderTheStage() {
    TestEnvironment environment;
    // The message window starts unloaded, so it is placing the stage that creates it.
    QVERIFY(!SharedForm<MainMessage>::isLoaded());
    MainPicture& stage = SharedForm<MainPicture>::get();
    QVN::LayoutWindows(stage);
    QVERIFY2(SharedForm<MainMessage>::isLoaded(), "placing the stage creates the message window");
    MainMessage& message = SharedForm<MainMessage>::get();
    QVERIFY(!message.isVisible());

    const QSize screen = platform::screenSizeTwips();
    // The stage is centred vertically and then raised by 1000 twips.
    const int stageTop = (screen.height() - stage.outerHeightTwips()) / 2 - 1000;
    // Positions land on whole pixels: within one pixel (15 twips) of the twips asked for.
    QVERIFY(qAbs(stage.topTwips() - stageTop) < platform::kTwipsPerPixel);
    const int gap = message.topTwips() - (stage.topTwips() + stage.outerHeightTwips());
    QVERIFY2(qAbs(gap - 200) < platform::kTwipsPerPixel, qPrintable(QString::number(gap)));
    // The message window is centred across the screen, again within a pixel.
    QVERIFY(qAbs(message.leftTwips() - (screen.width() - message.outerWidthTwips()) / 2) <
            platform::kTwipsPerPixel);
    // Unloads the shared story windows so a later test does not find them already loaded.
    ui::unloadStoryWindows();
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
