/*
 * Checks that the game draws at an integer stage scale chosen before the application starts. The
 * factor comes from QVN_TEST_STAGE_SCALE, falls back to 2, and goes both to
 * platform::useStageScale and to the test object. Each data row opens one shared window and checks
 * its logical size, its device pixel ratio and the size of its grab, then unloads it. The picture
 * tests compare what ui::loadPicture returns with a prepared @Nx file, or with a generated image
 * that has no such variant. The click test sends a point in logical coordinates and expects it to
 * land on the matching button.
 */
#include "boardgame/WorkGame.h"
#include "core/GOverform.h"
#include "endings/EndMSG.h"
#include "endings/QVNEnd.h"
#include "minigames/karaoke/KaraokeGame.h"
#include "minigames/volleyball/VBallGame.h"
#include "minigames/wordchain/YamateGame.h"
#include "platform/GameFiles.h"
#include "platform/StageScale.h"
#include "settings/SaveForm.h"
#include "settings/SetProp.h"
#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/PictureFiles.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// Carries a window type through a data row as two callables, so rows for different form types can
// share one column.
struct Window {
    std::function<QWidget&()> open;
    std::function<void()> close;
};

// Wraps SharedForm<W>::get and SharedForm<W>::Unload. No form is created while the rows are built,
// only when open is called inside the test function.
template <class W> Window window() {
    return {[]() -> QWidget& { return SharedForm<W>::get(); }, [] { SharedForm<W>::Unload(); }};
}

} // namespace

// QTest::addColumn<Window> needs the type registered with the meta-type system.
Q_DECLARE_METATYPE(Window)

// Runs with the windows at 2x (or the factor in QVN_TEST_STAGE_SCALE), as a player who chose
// that size sees them.
class StageScaleTest : public QObject {
    Q_OBJECT
public:
    explicit StageScaleTest(int factor) : m_factor(factor) {}

private slots:
    // Relative picture names resolve against the current directory, which is why
    // picturesWithoutAVariantAreEnlargedSmoothly can switch directories to load its own file.
    void initTestCase() { QDir::setCurrent(platform::gameDataDirectory()); }
    // A fresh fake audio engine is installed before every test function, and so before every data
    // row.
    void init() { FakeAudioEngine::install(); }
    void everyWindowIsDrawnAtTheScaleWithItsLogicalSize_data();
    void everyWindowIsDrawnAtTheScaleWithItsLogicalSize();
    void picturesDrawnForTheScaleAreUsed();
    void picturesWithoutAVariantAreEnlargedSmoothly();
    void aClickLandsOnTheSameControl();

private:
    int m_factor;
    TestEnvironment m_environment;
};

void StageScaleTest::everyWindowIsDrawnAtTheScaleWithItsLogicalSize_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QSize>("logicalSize");
    QTest::newRow("picture") << window<MainPicture>() << QSize(479, 360);
    QTest::newRow("message") << window<MainMessage>() << QSize(487, 100);
    QTest::newRow("settings") << window<SetProp>() << QSize(375, 301);
    QTest::newRow("save prompt") << window<SaveForm>() << QSize(205, 153);
    QTest::newRow("game over") << window<GOverform>() << QSize();
    QTest::newRow("board game") << window<WorkGame>() << QSize();
    QTest::newRow("volleyball") << window<VBallGame>() << QSize();
    QTest::newRow("karaoke") << window<KaraokeGame>() << QSize();
    QTest::newRow("word chain") << window<YamateGame>() << QSize();
    QTest::newRow("staff roll") << window<QVNEnd>() << QSize();
    QTest::newRow("summary") << window<EndMSG>() << QSize();
}

void StageScaleTest::everyWindowIsDrawnAtTheScaleWithItsLogicalSize() {
    QFETCH(Window, window);
    QFETCH(QSize, logicalSize);
    QWidget& shown = window.open();
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // Rows with an invalid QSize() skip the size check and keep only the two scale checks.
    if (logicalSize.isValid())
        QCOMPARE(shown.size(), logicalSize);
    QCOMPARE(shown.devicePixelRatio(), qreal(m_factor));
    // grab() returns device pixels, so at factor 2 the picture window of 479x360 must grab as
    // 958x720.
    QCOMPARE(shown.grab().size(), shown.size() * m_factor);
    // Unloading after each row means the next row and later tests get a newly created form.
    window.close();
}

void StageScaleTest::picturesDrawnForTheScaleAreUsed() {
    const QPixmap picture = ui::loadPicture(QStringLiteral("jimusitu"));
    // The pixmap keeps the 480x360 logical size while holding factor times as many pixels, 960x720
    // at factor 2. The pixel comparison below shows which file supplied them.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(480, 360));
    QCOMPARE(picture.size(), QSize(480, 360) * m_factor);
    const QImage drawn(platform::pictureFilePath(QStringLiteral("jimusitu@%1x").arg(m_factor)),
                       "PNG");
    // Converting to the file's format first makes the two pixel() values comparable. (100, 100) is
    // in device pixels on both sides.
    QCOMPARE(picture.toImage().convertToFormat(drawn.format()).pixel(100, 100),
             drawn.pixel(100, 100));
}

void StageScaleTest::picturesWithoutAVariantAreEnlargedSmoothly() {
    QTemporaryDir data;
    QImage small(4, 2, QImage::Format_RGB32);
    small.fill(Qt::white);
    small.setPixel(0, 0, qRgb(0, 0, 0));
    QVERIFY(small.save(QDir(data.path()).filePath("plain.p42"), "PNG"));
    const QString previous = QDir::currentPath();
    // Only the temporary directory holds plain.p42, so no scaled variant can be found. The
    // previous directory is restored straight after the load so that later tests still see the
    // game data.
    QDir::setCurrent(data.path());
    const QPixmap picture = ui::loadPicture(QStringLiteral("plain"));
    QDir::setCurrent(previous);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(4, 2));
    QCOMPARE(picture.size(), QSize(4, 2) * m_factor);
    // Smooth: between the black corner and the white around it lie greys.
    const QColor between = picture.toImage().pixelColor(m_factor, 0);
    QVERIFY(between.lightness() > 0 && between.lightness() < 255);
}

void StageScaleTest::aClickLandsOnTheSameControl() {
    MainMessage& message = SharedForm<MainMessage>::get();
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&message));
    // The second answer button is shown explicitly, since a hidden widget receives no mouse
    // clicks.
    QPushButton& second = *message.cmdSentakusi[1];
    second.show();
    int clicked = 0;
    connect(&second, &QPushButton::clicked, this, [&] { ++clicked; });
    // The middle of the second answer button in the window's own (1x) coordinates, sent to the
    // window as the window system would, to be found by position.
    QTest::mouseClick(message.windowHandle(), Qt::LeftButton, {}, QPoint(243, 36 + 12));
    // A count of exactly one means the logical point was matched to this button and to no other.
    QCOMPARE(clicked, 1);
    // Unloaded so that no later test finds this shown form.
    SharedForm<MainMessage>::Unload();
}

int main(int argc, char* argv[]) {
    const int factor = qEnvironmentVariableIntValue("QVN_TEST_STAGE_SCALE");
    // An unset or non-numeric variable reads as 0, and any factor of 1 or less becomes 2. The
    // scale is set before the QApplication is constructed, and the same value goes to the test.
    platform::useStageScale(factor > 1 ? factor : 2);
    QApplication application(argc, argv);
    StageScaleTest test(factor > 1 ? factor : 2);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stage_scale.moc"
