#include "platform/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <unistd.h>

using platform::StoreProblem;

namespace {

const QString kApp = QStringLiteral("Tervo");

QString storePath() {
    return platform::SettingsFilePath(kApp);
}

void writeStoreFile(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drops the open store, so the next read opens the file again as a new start would.
void restart(const TestEnvironment& environment) {
    platform::SetSettingsDirectory(environment.settingsDirectory());
}

const QByteArray kGoodStore = "[Quorvin]\nFormColor=104\nFormLocate1=3\nFormLocate2=5\n";

} // namespace

Q_DECLARE_METATYPE(StoreProblem)

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::LimitSettingsSpace(-1); }
    void damagedFileIsKeptAsideBeforeAnyWrite();
    void wholeFileIsNeverKeptAside();
    void unwritableStoreSaysWhyAndKeepsTheFile_data();
    void unwritableStoreSaysWhyAndKeepsTheFile();
    void failedWriteIsRetriedOrForgotten();
    void backupCopiesOnlyAWholeFile();
};

void SettingsStoreTest::damagedFileIsKeptAsideBeforeAnyWrite() {
    // An unterminated quote makes the INI reader swallow every later line without an error.
    TestEnvironment environment;
    const QByteArray damaged = "[Orbelle]\nSavedMyouji=\"x\n\n" + kGoodStore;
    writeStoreFile(damaged);
    QCOMPARE(platform::GetSetting(kApp, "Quorvin", "FormColor"), QString());
    const QString copy = platform::DamagedSettingsCopy(kApp);
    QVERIFY(QFileInfo(copy).fileName().startsWith("Tervo.ini.damaged-"));
    QCOMPARE(fileBytes(copy), damaged);

    platform::SaveSetting(kApp, "Quorvin", "NXTCHK", "YSYS");
    QCOMPARE(platform::SaveSettingsNow(kApp), StoreProblem::None);
    QCOMPARE(fileBytes(copy), damaged);
    QCOMPARE(QDir(QFileInfo(copy).absolutePath()).entryList({"*.damaged-*"}).size(), 1);

    // A later start reads the fresh file whole and keeps nothing more aside.
    restart(environment);
    QCOMPARE(platform::GetSetting(kApp, "Quorvin", "NXTCHK"), QString("YSYS"));
    QCOMPARE(platform::DamagedSettingsCopy(kApp), QString());
}

void SettingsStoreTest::wholeFileIsNeverKeptAside() {
    TestEnvironment environment;
    writeStoreFile("; written by hand\n[General]\nA=1\n[Quorvin]\nFormColor=\"104\"\nMyouji=a=b\n"
                   "Myouji=c\n\n[Orbelle]\nSavedNamae=\"x;y\"\n");
    QCOMPARE(platform::GetSetting(kApp, "Quorvin", "FormColor"), QString("104"));
    QCOMPARE(platform::DamagedSettingsCopy(kApp), QString());
}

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
    if (damage.startsWith("chmod") || damage == "unreadable") {
        if (geteuid() == 0)
            QSKIP("permissions do not hold for root");
    }
    TestEnvironment environment;
    const QString folder = QFileInfo(storePath()).absolutePath();
    if (damage == "file at folder") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        writeStoreFile(kGoodStore);
    }
    if (damage == "folder at file") {
        QVERIFY(QFile::remove(storePath()));
        QVERIFY(QDir().mkpath(storePath()));
    }
    if (damage == "full")
        platform::LimitSettingsSpace(100);
    if (damage == "chmod file")
        QFile::setPermissions(storePath(), QFile::ReadOwner);
    if (damage == "unreadable")
        QFile::setPermissions(storePath(), QFile::WriteOwner);
    if (damage == "chmod folder")
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

    platform::SaveSetting(kApp, "Quorvin", "FormColor", "105");
    QCOMPARE(platform::SaveSettingsNow(kApp), problem);
    QCOMPARE(platform::CheckSettingsFile(kApp), problem);
    QVERIFY(!platform::FlushSettings());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(storePath()).isFile())
        QCOMPARE(fileBytes(storePath()), kGoodStore);
    platform::LimitSettingsSpace(-1);
    if (damage == "folder at file")
        QDir(storePath()).removeRecursively();
    if (damage == "file at folder")
        QFile::remove(folder);
}

void SettingsStoreTest::failedWriteIsRetriedOrForgotten() {
    TestEnvironment environment;
    writeStoreFile(kGoodStore);
    platform::LimitSettingsSpace(0);
    platform::SaveSetting(kApp, "Quorvin", "FormColor", "105");
    QCOMPARE(platform::SaveSettingsNow(kApp), StoreProblem::DiskFull);
    QCOMPARE(fileBytes(storePath()), kGoodStore);
    QCOMPARE(platform::GetSetting(kApp, "Quorvin", "FormColor"), QString("105"));

    platform::LimitSettingsSpace(-1);
    QCOMPARE(platform::SaveSettingsNow(kApp), StoreProblem::None);
    QCOMPARE(QSettings(storePath(), QSettings::IniFormat).value("Quorvin/FormColor"),
             QVariant("105"));

    platform::LimitSettingsSpace(0);
    platform::SaveSetting(kApp, "Quorvin", "FormColor", "100");
    QVERIFY(!platform::FlushSettings());
    platform::ForgetUnsavedSetting(kApp, "Quorvin", "FormColor");
    QCOMPARE(platform::GetSetting(kApp, "Quorvin", "FormColor"), QString("105"));
    platform::LimitSettingsSpace(-1);
    restart(environment);
    QCOMPARE(platform::GetSetting(kApp, "Quorvin", "FormColor"), QString("105"));
}

void SettingsStoreTest::backupCopiesOnlyAWholeFile() {
    TestEnvironment environment;
    QVERIFY2(platform::BackUpSettings(kApp), "nothing to back up yet");
    QVERIFY(!QFile::exists(platform::SettingsBackupPath(kApp)));
    writeStoreFile(kGoodStore);
    QVERIFY(platform::BackUpSettings(kApp));
    QCOMPARE(fileBytes(platform::SettingsBackupPath(kApp)), kGoodStore);
    writeStoreFile("[Quorvin]\nMyouji=\"x\nFormColor=101\n");
    QVERIFY(!platform::BackUpSettings(kApp));
    QCOMPARE(fileBytes(platform::SettingsBackupPath(kApp)), kGoodStore);
}

QTEST_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
