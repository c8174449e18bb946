/*
 * Unit tests for the platform settings store, each starting from a fresh TestEnvironment and a
 * store file written with writeStoreFile. They check four behaviours. A file that does not read
 * back whole is copied aside as a ".damaged-" copy when it is read, and a file that does read
 * whole is not. Each way a save can fail reports a StoreProblem and leaves the file's bytes
 * untouched, and a value whose write failed stays pending until it is saved or forgotten.
 * backUpSettings copies only a file that reads whole. Values go in with saveSetting and reach disk
 * through saveSettingsNow or flushSettings; reopenStore stands for a later start that reads the
 * file anew.
 */
#include "platform/SettingsStore.h"
#include "support/StoreFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <unistd.h>

using platform::StoreProblem;

namespace {

// Application name passed to every platform call; the damaged copy's file name is expected to
// begin with it followed by ".ini".
const QString kApp = QStringLiteral("Tervo");

// Looked up from kApp on each call; several tests compare the bytes at this path after a save was
// refused.
QString storePath() {
    return platform::settingsFilePath(kApp);
}

// A store that reads whole: one section with three keys. Tests compare files against these exact
// bytes to show that a failed save or a refused backup left them as they were.
const QByteArray kGoodStore = "[Quorvin]\nFormColor=104\nFormLocate1=3\nFormLocate2=5\n";

} // namespace

// Registers StoreProblem with the meta-type system so it can be a QTest data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(StoreProblem)

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void damagedFileIsKeptAsideBeforeAnyWrite();
    void damagedFileWithBrokenSectionsCanStillBeSavedOver();
    void wholeFileIsNeverKeptAside();
    void unwritableStoreSaysWhyAndKeepsTheFile_data();
    void unwritableStoreSaysWhyAndKeepsTheFile();
    void failedWriteIsRetriedOrForgotten();
    void backupCopiesOnlyAWholeFile();
};

void SettingsStoreTest::damagedFileIsKeptAsideBeforeAnyWrite() {
    // An unterminated quote makes the INI reader swallow every later line without an error.
    TestEnvironment environment;
    // The quote opened after SavedMyouji= is never closed, so the whole good store after it is
    // read into that value and FormColor comes back empty just below.
    const QByteArray damaged = "[Orbelle]\nSavedMyouji=\"x\n\n" + kGoodStore;
    writeStoreFile(kApp, damaged);
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "FormColor"), QString());
    // The copy already exists before saveSetting is called, so it is made when the store is read,
    // not on the first write.
    const QString copy = platform::damagedSettingsCopy(kApp);
    QVERIFY(QFileInfo(copy).fileName().startsWith("Tervo.ini.damaged-"));
    QCOMPARE(fileBytes(copy), damaged);

    platform::saveSetting(kApp, "Quorvin", "NXTCHK", "YSYS");
    QCOMPARE(platform::saveSettingsNow(kApp), StoreProblem::None);
    // The save changes neither the copy's bytes nor the number of copies: exactly one file in the
    // store's folder matches "*.damaged-*".
    QCOMPARE(fileBytes(copy), damaged);
    QCOMPARE(QDir(QFileInfo(copy).absolutePath()).entryList({"*.damaged-*"}).size(), 1);

    // A later start reads the fresh file whole and keeps nothing more aside.
    environment.reopenStore();
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "NXTCHK"), QString("YSYS"));
    // An empty path means no damaged copy was made on this start.
    QCOMPARE(platform::damagedSettingsCopy(kApp), QString());
}

void SettingsStoreTest::damagedFileWithBrokenSectionsCanStillBeSavedOver() {
    // Found by fuzzing: what the reader made of broken section lines and invalid UTF-8 was
    // written back in a form that did not read whole, so every later save failed.
    TestEnvironment environment;
    writeStoreFile(kApp, QByteArray::fromBase64("W09yYmVsbGVbT3JiZWxsZV0KU2F2ZWRNeW91amk9U2F0bwoKW1"
                                                "0KU8bhdnlvdWppPVNhdG8KClFdCkZ1b3J2aW5d"
                                                "CkZvcm1Db2xvU2F0IC0gb3I9MVtRdW9ybzA0Cj01bUM="));
    // The save that replaces the damaged file is followed by a second one, the case that failed in
    // the fuzz finding.
    for (const char* token : {"YSYS", "ABCD"}) {
        platform::saveSetting(kApp, "Quorvin", "NXTCHK", token);
        QCOMPARE(platform::saveSettingsNow(kApp), StoreProblem::None);
    }
    environment.reopenStore();
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "NXTCHK"), QString("ABCD"));
    // The last token reads back and nothing is kept aside, so the file written over the damaged
    // one reads whole.
    QCOMPARE(platform::damagedSettingsCopy(kApp), QString());
}

void SettingsStoreTest::wholeFileIsNeverKeptAside() {
    TestEnvironment environment;
    // A comment line, a [General] section, a quoted value, an '=' inside a value, a repeated key
    // and a quoted ';' all still count as a file that reads whole. The quotes around 104 are
    // stripped when it is read.
    writeStoreFile(kApp,
                   "; written by hand\n[General]\nA=1\n[Quorvin]\nFormColor=\"104\"\nMyouji=a=b\n"
                   "Myouji=c\n\n[Orbelle]\nSavedNamae=\"x;y\"\n");
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "FormColor"), QString("104"));
    QCOMPARE(platform::damagedSettingsCopy(kApp), QString());
}

// Each row gives a damage word, which the test's chain of ifs acts on, and the StoreProblem that
// both saving and checking must report.
void SettingsStoreTest::unwritableStoreSaysWhyAndKeepsTheFile_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<StoreProblem>("problem");
    QTest::newRow("file is a folder") << "folder at file" << StoreProblem::NotAFile;
    QTest::newRow("folder is a file") << "file at folder" << StoreProblem::NotAFolder;
    QTest::newRow("disk full") << "full" << StoreProblem::DiskFull;
    QTest::newRow("read-only file") << "chmod file" << StoreProblem::FileReadOnly;
    QTest::newRow("read-only folder") << "chmod folder" << StoreProblem::FolderReadOnly;
    QTest::newRow("unreadable file") << "unreadable" << StoreProblem::Unreadable;
}

void SettingsStoreTest::unwritableStoreSaysWhyAndKeepsTheFile() {
    QFETCH(QString, damage);
    QFETCH(StoreProblem, problem);
    // Root ignores owner permission bits, so the rows that rely on chmod cannot fail as expected
    // under root and are skipped.
    if (damage.startsWith("chmod") || damage == "unreadable") {
        if (geteuid() == 0)
            QSKIP("permissions do not hold for root");
    }
    TestEnvironment environment;
    const QString folder = QFileInfo(storePath()).absolutePath();
    // Opening the blocker in WriteOnly creates a plain file where the store's folder should be. No
    // store file is written in this row.
    if (damage == "file at folder") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        writeStoreFile(kApp, kGoodStore);
    }
    // The good store is replaced by a directory at the same path.
    if (damage == "folder at file") {
        QVERIFY(QFile::remove(storePath()));
        QVERIFY(QDir().mkpath(storePath()));
    }
    if (damage == "full")
        platform::limitSettingsSpace(100);
    // Owner read only, so the file cannot be rewritten.
    if (damage == "chmod file")
        QFile::setPermissions(storePath(), QFile::ReadOwner);
    // Owner write only, so the existing file cannot be read.
    if (damage == "unreadable")
        QFile::setPermissions(storePath(), QFile::WriteOwner);
    // Read and execute without write: the folder can be listed, but no file can be created or
    // replaced in it.
    if (damage == "chmod folder")
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

    platform::saveSetting(kApp, "Quorvin", "FormColor", "105");
    // The same StoreProblem must come from the failed save and from checkSettingsFile, and the
    // later flush must also report failure.
    QCOMPARE(platform::saveSettingsNow(kApp), problem);
    QCOMPARE(platform::checkSettingsFile(kApp), problem);
    QVERIFY(!platform::flushSettings());
    // Permissions are restored for every row, including rows that changed none, so the read-back
    // and cleanup below can reach the file and folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::WriteOwner);
    // Wherever a store file is still present, it must hold kGoodStore byte for byte, showing that
    // the refused "105" never reached it.
    if (QFileInfo(storePath()).isFile())
        QCOMPARE(fileBytes(storePath()), kGoodStore);
    if (damage == "folder at file")
        QDir(storePath()).removeRecursively();
    if (damage == "file at folder")
        QFile::remove(folder);
}

void SettingsStoreTest::failedWriteIsRetriedOrForgotten() {
    TestEnvironment environment;
    writeStoreFile(kApp, kGoodStore);
    // A limit of 0 makes the next save report DiskFull. The file keeps its old bytes, but
    // getSetting already returns the pending "105".
    platform::limitSettingsSpace(0);
    platform::saveSetting(kApp, "Quorvin", "FormColor", "105");
    QCOMPARE(platform::saveSettingsNow(kApp), StoreProblem::DiskFull);
    QCOMPARE(fileBytes(storePath()), kGoodStore);
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "FormColor"), QString("105"));

    // After -1 the save succeeds and retries the value that failed earlier. A separate QSettings
    // reads the file itself, not the store's pending values.
    platform::limitSettingsSpace(-1);
    QCOMPARE(platform::saveSettingsNow(kApp), StoreProblem::None);
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).value("Quorvin/FormColor"),
             QVariant("105"));

    // A new value that fails to flush is dropped by forgetUnsavedSetting. Reads then fall back to
    // the saved "105", both now and after a reopen with the limit lifted.
    platform::limitSettingsSpace(0);
    platform::saveSetting(kApp, "Quorvin", "FormColor", "100");
    QVERIFY(!platform::flushSettings());
    platform::forgetUnsavedSetting(kApp, "Quorvin", "FormColor");
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "FormColor"), QString("105"));
    platform::limitSettingsSpace(-1);
    environment.reopenStore();
    QCOMPARE(platform::getSetting(kApp, "Quorvin", "FormColor"), QString("105"));
}

void SettingsStoreTest::backupCopiesOnlyAWholeFile() {
    TestEnvironment environment;
    // With no store file yet, backUpSettings succeeds without creating a backup.
    QVERIFY2(platform::backUpSettings(kApp), "nothing to back up yet");
    QVERIFY(!QFile::exists(platform::settingsBackupPath(kApp)));
    writeStoreFile(kApp, kGoodStore);
    QVERIFY(platform::backUpSettings(kApp));
    QCOMPARE(fileBytes(platform::settingsBackupPath(kApp)), kGoodStore);
    // Myouji's quote is never closed, so this file does not read whole. The backup is refused and
    // the earlier backup keeps its bytes.
    writeStoreFile(kApp, "[Quorvin]\nMyouji=\"x\nFormColor=101\n");
    QVERIFY(!platform::backUpSettings(kApp));
    QCOMPARE(fileBytes(platform::settingsBackupPath(kApp)), kGoodStore);
}

QTEST_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
