/*
 * Checks the launcher's hand-over to the main executable. startGame must start QVN_MAIN by
 * absolute path in the game data directory, with QVN::LaunchToken in place when the process
 * starts; acceptLaunchHandshake on the main side then leaves the NXTCHK key empty. A failed start
 * or an unwritable settings store must also leave that key empty, and a store failure must be
 * explained in exactly one message box. The tests also cover how executable names map to paths,
 * and how OptionsDialog shows stored options and takes changes from the keyboard.
 */
#include "core/Main.h"
#include "launcher/LauncherWindow.h"
#include "launcher/OptionsDialog.h"
#include "launcher/StoreCheck.h"
#include "platform/GameFiles.h"
#include "platform/Processes.h"
#include "platform/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "support/MessageBoxes.h"
#include "support/ProcessStarts.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and each data row, so every test sees a
    // ProcessStarts with nothing recorded; cleanup drops it afterwards.
    void init() { m_starts = std::make_unique<ProcessStarts>(); }
    void cleanup() { m_starts.reset(); }
    void launcherHandsOverToTheMainExecutable();
    void failedStartTakesTheHandshakeBack();
    void executableNamesMapBesideTheRunningOne();
    void optionsDialogShowsTheStoredOptionsAndKeepsKeyboardChoices();
    void unwritableStoreStopsTheLaunchAndSaysWhy_data();
    void unwritableStoreStopsTheLaunchAndSaysWhy();

private:
    std::unique_ptr<ProcessStarts> m_starts;
};

void LauncherTest::launcherHandsOverToTheMainExecutable() {
    TestEnvironment environment;
    // The asserts below read what the recorded start saw: the program's file name, an absolute
    // path, the data directory as working directory and the token as it stood at start.
    QVERIFY(LauncherWindow::startGame());
    QCOMPARE(QFileInfo(m_starts->programs.value(0)).fileName(), QString("QVN_MAIN"));
    QVERIFY(QFileInfo(m_starts->programs.value(0)).isAbsolute());
    QCOMPARE(m_starts->workingDirectory, platform::gameDataDirectory());
    QCOMPARE(m_starts->tokenAtStart, QVN::LaunchToken);

    // With a MessageBoxAnswerer in scope, the main side accepts the handshake, and afterwards
    // NXTCHK reads empty.
    MessageBoxAnswerer boxes;
    QVERIFY(QVN::acceptLaunchHandshake());
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QString());
}

void LauncherTest::failedStartTakesTheHandshakeBack() {
    TestEnvironment environment;
    // With the recorded start set to fail, startGame returns false and NXTCHK must read empty, so
    // nothing written for the hand-over outlives the failure.
    m_starts->succeeds = false;
    QVERIFY(!LauncherWindow::startGame());
    QCOMPARE(QVN::readKey(QVN::Key::NXTCHK), QString());
}

void LauncherTest::executableNamesMapBesideTheRunningOne() {
    const QString here = QCoreApplication::applicationDirPath();
    // Names resolve beside the running test binary, qvn_main.exe maps to QVN_MAIN whatever its
    // letter case or ending, and a name like rm maps to an empty path.
    QCOMPARE(QFileInfo(platform::executablePath("QVN.EXE")).absolutePath(), here);
    QCOMPARE(QFileInfo(platform::executablePath("qvn_main.exe")).fileName(), QString("QVN_MAIN"));
    QCOMPARE(platform::executablePath("rm"), QString());
}

void LauncherTest::optionsDialogShowsTheStoredOptionsAndKeepsKeyboardChoices() {
    TestEnvironment environment;
    QVN::PlayerOptions stored;
    stored.stageScale = 2;
    stored.musicVolumeDb = -6;
    stored.textPace = QVN::TextPace::Fast;
    stored.autoForwardSeconds = 3;
    OptionsDialog dialog(stored);
    // Before any input, chosen() returns exactly the options passed in.
    QCOMPARE(dialog.chosen(), stored);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    // Focus must start on the stage scale control for the keys below to reach the intended
    // widgets.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.stageScale));
    // Down raises the stage scale from 2 to 3, Tab then Space turns full screen on, Tab then End
    // moves music volume to kSilentDb; text pace and auto-forward keep their stored values.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QVN::PlayerOptions expected = stored;
    expected.stageScale = 3;
    expected.fullScreen = true;
    expected.musicVolumeDb = QVN::kSilentDb;
    QCOMPARE(dialog.chosen(), expected);
}

void LauncherTest::unwritableStoreStopsTheLaunchAndSaysWhy_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("reason");
    // Two ways the settings folder can be unwritable, each with the phrase its message must
    // contain.
    QTest::newRow("folder is a file") << false << "その場所にフォルダではなくファイルがあります";
    QTest::newRow("disk full") << true << "ディスクの空き容量が足りないため";
}

void LauncherTest::unwritableStoreStopsTheLaunchAndSaysWhy() {
    QFETCH(bool, diskFull);
    QFETCH(QString, reason);
    TestEnvironment environment;
    const QString folder = QFileInfo(platform::settingsFilePath(QVN::kSettingsApp)).absolutePath();
    // A zero space limit stands for a full disk; otherwise an empty file created at the folder's
    // path keeps the folder from being made.
    if (diskFull) {
        platform::limitSettingsSpace(0);
    } else {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    MessageBoxAnswerer boxes;
    // The store check itself fails, and startGame must then stop before any program is started.
    QVERIFY(!launcher::settingsStoreReady(nullptr));
    QVERIFY2(!LauncherWindow::startGame(), "the handshake never reached the file");
    QVERIFY(m_starts->programs.isEmpty());
    // Exactly one box appears, and its text names both the cause and the folder in native
    // separators.
    QCOMPARE(boxes.captions, QStringList{"Quorvin セーブファイル"});
    QVERIFY2(boxes.texts.value(0).contains(reason), qPrintable(boxes.texts.value(0)));
    QVERIFY(boxes.texts.value(0).contains(QDir::toNativeSeparators(folder)));
    // Removes the blocking file; on the disk-full row there is none and the call just returns
    // false.
    QFile::remove(folder);
}

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
