/*
 * Starts the game from a settings file in which one value holds raw damaged bytes, once for each
 * key, kind of damage and resume code, and checks what the start leaves on disk. storeFile builds
 * the file and writeStoreFile puts it in place. The launcher check and start run first; then the
 * store is reopened and the handshake and story play. recordingStory writes each chapter it enters
 * into the shared chapters list, which the test clears before each run and reads afterwards. If a
 * damaged copy of the file appears, it must hold the exact bytes that were written; otherwise the
 * save and the first chapter must match the resume code.
 */
#include "core/Main.h"
#include "launcher/LauncherWindow.h"
#include "launcher/StoreCheck.h"
#include "platform/ProgramEnd.h"
#include "platform/SettingsStore.h"
#include "settings/SetProp.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/MessageBoxes.h"
#include "support/ProcessStarts.h"
#include "support/StoreFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

// Every key the game reads, holding each kind of damage, under every resume code: a start
// through the launcher, the handshake and the settings window never crashes or hangs, and the
// save it found is never lost to the start's own writes.
namespace {

struct StoredKey {
    QByteArray section;
    QByteArray key;
};

// These are the thirteen values storeFile writes, and each one becomes the damaged key in turn.
const QList<StoredKey> kKeys{
    {"Orbelle", "SavedMyouji"}, {"Orbelle", "SavedNamae"},  {"Quorvin", "FormColor"},
    {"Quorvin", "FormLocate1"}, {"Quorvin", "FormLocate2"}, {"Quorvin", "FormSize"},
    {"Quorvin", "Myouji"},      {"Quorvin", "NXTCHK"},      {"Quorvin", "Namae"},
    {"Quorvin", "NewCompany"},  {"Quorvin", "OldCompany"},  {"Quorvin", "PibbsMode"},
    {"Quorvin", "SceneID"}};

// Each entry pairs a label with the bytes to write. storeFile inserts the bytes unescaped, so the
// newline and bracket cases add lines and section headers of their own.
const QList<QPair<const char*, QByteArray>> kDamage{{"empty", ""},
                                                    {"not a number", "abc"},
                                                    {"negative", "-105"},
                                                    {"huge", "99999999999999999999999"},
                                                    {"100k characters", QByteArray(100000, '7')},
                                                    {"invalid UTF-8", "\xff\xfe\xc3("},
                                                    {"unterminated quote", "\"x"},
                                                    {"embedded quotes", "a\"b\"c"},
                                                    {"newlines", "1\n\n2\r\r3"},
                                                    {"brackets", "x\n[Sonota]\n[Quorvin"}};

// Code i pairs with kFirstChapter[i], so "113" at index 3 must reach "KaraokeNight" first when no
// damaged copy is made.
const QStringList kResumeCodes{"100", "101", "102", "113", "123", "104", "105"};

const QStringList kFirstChapter{"Rooftop",     "FirstBigJob", "TeaBreak", "KaraokeNight",
                                "TrainingDay", "DirectorJob", "NightOut"};

// The file as the game writes it, sections and keys in order, with one value replaced by raw
// damaged bytes.
QByteArray storeFile(const QString& code, const StoredKey& damaged, const QByteArray& value) {
    const QList<QPair<StoredKey, QByteArray>> good{{{"Orbelle", "SavedMyouji"}, "Sato"},
                                                   {{"Orbelle", "SavedNamae"}, "Ken"},
                                                   {{"Quorvin", "FormColor"}, code.toLatin1()},
                                                   {{"Quorvin", "FormLocate1"}, "3"},
                                                   {{"Quorvin", "FormLocate2"}, "5"},
                                                   {{"Quorvin", "FormSize"}, "629"},
                                                   {{"Quorvin", "Myouji"}, "Yamada"},
                                                   {{"Quorvin", "NXTCHK"}, "YSYS"},
                                                   {{"Quorvin", "Namae"}, "Taro"},
                                                   {{"Quorvin", "NewCompany"}, "Shinko"},
                                                   {{"Quorvin", "OldCompany"}, "Kyu"},
                                                   {{"Quorvin", "PibbsMode"}, "OFF"},
                                                   {{"Quorvin", "SceneID"}, "2"}};
    QByteArray file;
    QByteArray section;
    for (const auto& [stored, text] : good) {
        if (stored.section != section) {
            section = stored.section;
            // A header is written each time the section changes, after a blank line except at the
            // very start, so the file opens with the [Orbelle] header and gains the [Quorvin]
            // header after Orbelle's two keys.
            file += (file.isEmpty() ? "[" : "\n[") + section + "]\n";
        }
        const bool isDamaged = stored.section == damaged.section && stored.key == damaged.key;
        file += stored.key + '=' + (isDamaged ? value : text) + '\n';
    }
    return file;
}

// Reads back through QSettings the three values the test treats as the save: the resume code in
// FormColor, and the 3 and 5 that storeFile gave FormLocate1 and FormLocate2.
bool holdsSave(const QString& path, const QString& code) {
    QSettings file(path, QSettings::IniFormat);
    return file.value("Quorvin/FormColor").toString() == code &&
           file.value("Quorvin/FormLocate1").toString() == "3" &&
           file.value("Quorvin/FormLocate2").toString() == "5";
}

QStringList chapters;

// Builds twelve procedures for playStory: the first answers the settings window, ten record a
// chapter name, the eleventh reads the keys the epilogue and board game read, and the last does
// nothing.
QVN::StoryProcedures recordingStory() {
    return {[] {
                SetProp& window = SharedForm<SetProp>::get();
                // Clicks the second Command2 button when it is shown and the first otherwise, so
                // the run goes on either way.
                window.Command2_Click(window.Command2[1]->isHidden() ? 0 : 1);
            },
            [] { chapters << "Joining"; },
            [] { chapters << "Rooftop"; },
            [] { chapters << "FirstBigJob"; },
            [] { chapters << "TeaBreak"; },
            [] { chapters << "KaraokeNight"; },
            [] { chapters << "TrainingDay"; },
            [] { chapters << "DirectorJob"; },
            [] { chapters << "NightOut"; },
            [] { chapters << "Verdict"; },
            [] {
                // What the epilogue and the board game read.
                QVN::seenEndings(QVN::readKey(QVN::Key::FormSize));
                QVN::LoadSceneID();
                QVN::readKey(QVN::Key::PibbsMode);
            },
            [] {}};
}

} // namespace

class DamagedStoreTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithDamagedValuesKeepTheSave_data();
    void startsWithDamagedValuesKeepTheSave();
};

// 13 keys × 10 damage kinds × 7 codes gives 910 rows, named like "SceneID empty, 100"; keys and
// codes travel as indexes into the shared lists.
void DamagedStoreTest::startsWithDamagedValuesKeepTheSave_data() {
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("codeIndex");
    for (int key = 0; key < kKeys.size(); ++key) {
        for (const auto& [damage, value] : kDamage) {
            for (int code = 0; code < kResumeCodes.size(); ++code)
                QTest::addRow("%s %s, %s", kKeys[key].key.constData(), damage,
                              qPrintable(kResumeCodes[code]))
                    << key << value << code;
        }
    }
}

void DamagedStoreTest::startsWithDamagedValuesKeepTheSave() {
    QFETCH(int, keyIndex);
    QFETCH(QByteArray, value);
    QFETCH(int, codeIndex);
    const StoredKey& key = kKeys[keyIndex];
    const QString code = kResumeCodes[codeIndex];
    TestEnvironment environment;
    FakeAudioEngine::install();
    MessageBoxAnswerer boxes;
    const QString path = platform::settingsFilePath(QVN::kSettingsApp);
    const QByteArray original = storeFile(code, key, value);
    writeStoreFile(QVN::kSettingsApp, original);

    // The launcher, then the game as a process of its own.
    {
        // ProcessStarts lives only in this block, so the launcher's start is recorded and over
        // before the game's side begins.
        ProcessStarts starts;
        QVERIFY(launcher::settingsStoreReady(nullptr));
        QVERIFY(LauncherWindow::startGame());
    }
    environment.reopenStore();
    chapters.clear();
    try {
        if (QVN::acceptLaunchHandshake())
            QVN::playStory(recordingStory());
    } catch (const platform::ProgramEnded&) {
        // A resume code above 990 ends the program when continue is pressed.
    }
    SharedForm<SetProp>::Unload();
    QVERIFY(platform::flushSettings());

    const QStringList copies =
        QDir(QFileInfo(path).absolutePath()).entryList({"Tervo.ini.damaged-*"}, QDir::Files);
    QVERIFY(copies.size() <= 1);
    if (!copies.isEmpty()) {
        // A copy must hold exactly the bytes written before the start, and a box with the
        // save-file caption must have told the player.
        QCOMPARE(fileBytes(QFileInfo(path).absolutePath() + '/' + copies[0]), original);
        QVERIFY2(boxes.captions.contains("Quorvin セーブファイル"), "the player was not told");
    }
    // holdsSave compares FormColor, FormLocate1 and FormLocate2 with their good values, so when
    // one of them is the damaged key the test ends after the copy checks.
    if (key.section == "Quorvin" && key.key.startsWith("FormLocate"))
        return;
    if (key.key == "FormColor")
        return;
    // Without a copy, the save must survive and the story must begin at the chapter paired with
    // the resume code.
    QVERIFY2(holdsSave(path, code) || !copies.isEmpty(), "the save was lost");
    if (copies.isEmpty()) {
        QVERIFY(holdsSave(path, code));
        // value(0) gives an empty string when nothing was recorded, so a run that entered no
        // chapter fails here instead of reading past the list.
        QCOMPARE(chapters.value(0), kFirstChapter[codeIndex]);
    }
}

QTEST_MAIN(DamagedStoreTest)
#include "tst_damaged_store.moc"
