/*
 * Tests for QVN start-up. The launch handshake accepts a stored NXTCHK token once, and a settings
 * file that cannot be used gets its own error box instead of the start-up error. playStory picks
 * chapters from SavedScene, SceneID round-trips, recordEndingSeen codes endings into FormSize, and
 * platform::setUpGameProcess sets the desktop identity and icons. MessageBoxAnswerer captures the
 * boxes that would be shown. recordingStory replaces each story procedure with one that appends
 * its name to calls, so a test can read which chapters ran and in what order.
 */
#include "core/Main.h"
#include "platform/GameApplication.h"
#include "platform/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "support/MessageBoxes.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>

namespace {

// Shared by every procedure from recordingStory; cleared at the start of
// resumeCodePicksTheChapters.
QStringList calls;

QVN::StoryProcedures recordingStory() {
    return {[] { calls << "ShowSettings"; },
            [] { calls << "Joining"; },
            [] { calls << "Rooftop"; },
            [] { calls << "FirstBigJob"; },
            [] {
                calls << "TeaBreak";
                // TeaBreak sets RouteBranch to 2, which every row whose run passes through
                // TeaBreak expects afterwards.
                QVN::RouteBranch = 2;
            },
            [] { calls << "KaraokeNight"; },
            [] { calls << "TrainingDay"; },
            [] { calls << "DirectorJob"; },
            [] { calls << "NightOut"; },
            [] { calls << "Verdict"; },
            [] { calls << "Epilogue"; },
            [] { calls << "Summary"; }};
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void handshakeIsAcceptedOnlyOnceAndExactly_data();
    void handshakeIsAcceptedOnlyOnceAndExactly();
    void refusedStartWritesNothing();
    void unusableStoreIsNamedInsteadOfTheStartUpError();
    void resumeCodePicksTheChapters_data();
    void resumeCodePicksTheChapters();
    void sceneIdRoundTrips();
    void formSizeRecordsSeenEndings_data();
    void formSizeRecordsSeenEndings();
    void bothProgramsShowTheDesktopEntrysIdentity();
};

void StartUpTest::handshakeIsAcceptedOnlyOnceAndExactly_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("accepted");
    // Only the exact token is accepted; "ysys" shows that case matters.
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("wrong") << "ABCD" << false;
    QTest::newRow("other case") << "ysys" << false;
    QTest::newRow("token") << "YSYS" << true;
}

void StartUpTest::handshakeIsAcceptedOnlyOnceAndExactly() {
    QFETCH(QString, stored);
    QFETCH(bool, accepted);
    TestEnvironment environment;
    MessageBoxAnswerer boxes;
    if (!stored.isNull())
        QVN::writeKey(QVN::Key::NXTCHK, stored);
    QCOMPARE(QVN::acceptLaunchHandshake(), accepted);
    // On success the key is cleared and no box is shown. The second attempt then fails and shows
    // the start-up error, which is the box at index 0 checked below. In the other rows the first
    // attempt shows it.
    if (accepted) {
        QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QString());
        QVERIFY(boxes.captions.isEmpty());
        QVERIFY2(!QVN::acceptLaunchHandshake(), "a second start with the same token");
    }
    QCOMPARE(boxes.captions.value(0), QStringLiteral("Quorvin起動エラー"));
    QCOMPARE(boxes.texts.value(0),
             QStringLiteral("Quorvinの起動方法に誤りがあります。正規の方法で起動しなおしてく"
                            "ださい。\r\n(QVN.EXEを起動する必要があります。)"));
}

void StartUpTest::refusedStartWritesNothing() {
    TestEnvironment environment;
    MessageBoxAnswerer boxes;
    // A refused start with no store file leaves no file behind, even after a flush.
    QVERIFY(!QVN::acceptLaunchHandshake());
    platform::flushSettings();
    QVERIFY(!QFile::exists(platform::settingsFilePath(QVN::kSettingsApp)));
}

void StartUpTest::unusableStoreIsNamedInsteadOfTheStartUpError() {
    TestEnvironment environment;
    const QString path = platform::settingsFilePath(QVN::kSettingsApp);
    // A folder at the settings file's path makes the box name the save file and its native path
    // instead of showing the start-up error.
    QVERIFY(QDir().mkpath(path));
    MessageBoxAnswerer boxes;
    QVERIFY(!QVN::acceptLaunchHandshake());
    QCOMPARE(boxes.captions, QStringList{"Quorvin セーブファイル"});
    QCOMPARE(boxes.texts.value(0),
             QStringLiteral("セーブファイル「%1」を使えません。その場所にファイルではなくフォルダが"
                            "あります。\nゲームを始められません。")
                 .arg(QDir::toNativeSeparators(path)));
}

void StartUpTest::resumeCodePicksTheChapters_data() {
    QTest::addColumn<QString>("savedScene");
    QTest::addColumn<QStringList>("chapters");
    QTest::addColumn<int>("routeBranchAfter");
    const QStringList fromTeaBreak{"TeaBreak", "TrainingDay", "DirectorJob", "NightOut", "Verdict"};
    const QStringList all = QStringList{"Joining", "Rooftop", "FirstBigJob"} + fromTeaBreak;
    // "" and "99x" play every chapter. 100, 101 and 102 skip one, two or three chapters. 113 and
    // 123 start at KaraokeNight and TrainingDay with RouteBranch 1 and 2. 104 and 105 start later
    // and leave RouteBranch 0.
    QTest::newRow("new game") << "" << all << 2;
    QTest::newRow("garbage") << "99x" << all << 2;
    QTest::newRow("100") << "100" << all.mid(1) << 2;
    QTest::newRow("101") << "101" << all.mid(2) << 2;
    QTest::newRow("102") << "102" << fromTeaBreak << 2;
    QTest::newRow("113") << "113"
                         << QStringList{"KaraokeNight", "DirectorJob", "NightOut", "Verdict"} << 1;
    QTest::newRow("123") << "123"
                         << QStringList{"TrainingDay", "DirectorJob", "NightOut", "Verdict"} << 2;
    QTest::newRow("104") << "104" << QStringList{"DirectorJob", "NightOut", "Verdict"} << 0;
    QTest::newRow("105") << "105" << QStringList{"NightOut", "Verdict"} << 0;
}

void StartUpTest::resumeCodePicksTheChapters() {
    QFETCH(QString, savedScene);
    QFETCH(QStringList, chapters);
    QFETCH(int, routeBranchAfter);
    TestEnvironment environment;
    calls.clear();
    QVN::SavedScene = savedScene;
    // Set to a non-zero value so the check afterwards shows that playStory puts it back to 0.
    QVN::EndingHeroine = 5;
    QVN::playStory(recordingStory());
    // Every run starts with ShowSettings and ends with Epilogue and Summary, whatever the resume
    // code.
    const QStringList expected =
        QStringList{"ShowSettings"} + chapters + QStringList{"Epilogue", "Summary"};
    QCOMPARE(calls, expected);
    QCOMPARE(int(QVN::RouteBranch), routeBranchAfter);
    QCOMPARE(int(QVN::EndingHeroine), 0);
}

void StartUpTest::sceneIdRoundTrips() {
    TestEnvironment environment;
    // With no SceneID stored, or with text that is not a number, LoadSceneID returns 0.
    QCOMPARE(QVN::LoadSceneID(), 0.0);
    QVN::Int16 stage = 4;
    QVN::SaveSceneID(stage);
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), QString("4"));
    QCOMPARE(QVN::LoadSceneID(), 4.0);
    QVN::writeKey(QVN::Key::SceneID, "stage");
    QCOMPARE(QVN::LoadSceneID(), 0.0);
}

void StartUpTest::formSizeRecordsSeenEndings_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("heroine");
    QTest::addColumn<QString>("after");
    // Worked rows: heroine 3 turns 625 into 629 (+4) and heroine 8 turns it into 753 (+128). A
    // missing value counts as 625, and so does 0, so heroine 2 gives 626. Overflowing, negative
    // and out-of-range values also count as 625.
    QTest::newRow("625 + 3") << "625" << 3 << "629";
    QTest::newRow("625 + 8") << "625" << 8 << "753";
    QTest::newRow("missing") << QString() << 1 << "625";
    QTest::newRow("zero") << "0" << 2 << "626";
    QTest::newRow("below base") << "623" << 1 << "625";
    QTest::newRow("text") << "abc" << 8 << "752";
    QTest::newRow("overflow") << "99999999" << 1 << "625";
    QTest::newRow("negative") << "-5" << 1 << "625";
    QTest::newRow("stray high bits") << "1136" << 1 << "625";
    QTest::newRow("all seen") << "879" << 4 << "879";
}

void StartUpTest::formSizeRecordsSeenEndings() {
    QFETCH(QString, stored);
    QFETCH(int, heroine);
    QFETCH(QString, after);
    TestEnvironment environment;
    if (!stored.isNull())
        QVN::writeKey(QVN::Key::FormSize, stored);
    QVN::recordEndingSeen(heroine);
    QCOMPARE(QVN::readKey(QVN::Key::FormSize), after);
}

void StartUpTest::bothProgramsShowTheDesktopEntrysIdentity() {
    const QString previous = QDir::currentPath();
    // The current directory is restored afterwards, so later tests keep the directory they started
    // with.
    platform::setUpGameProcess();
    QDir::setCurrent(previous);
    QCOMPARE(QGuiApplication::desktopFileName(), QString("io.github.tervo.quorvin"));
    QList<int> sizes;
    for (const QSize& size : QApplication::windowIcon().availableSizes())
        sizes << (size.width() == size.height() ? size.width() : -1);
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{48, 64, 128, 256}));
}

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
