/*
 * Checks the settings window and the save prompt through the keys they read and write: which start
 * buttons a stored resume code offers, how an empty family name falls back to other sections, what
 * Continue restores, when the program ends by throwing ProgramEnded, and what each scene's
 * accepted save stores, with a full disk and the backup file too. ScriptedPlayer and
 * MessageBoxAnswerer answer the windows and boxes the game opens during a call and record what was
 * asked. Each test gets a fresh environment and fake audio engine, and cleanup unloads both forms
 * before the environment goes.
 */
#include "platform/ProgramEnd.h"
#include "platform/SettingsStore.h"
#include "settings/SaveForm.h"
#include "settings/SetProp.h"
#include "settings/Settings.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/MessageBoxes.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/BuiltInPictures.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

using Keys = QMap<QString, QString>;

void store(const Keys& keys) {
    for (auto it = keys.begin(); it != keys.end(); ++it)
        QVN::writeKey(it.key(), it.value());
}

// Returns the three save-point keys in the order kEarlierSave uses, so the two compare as lists.
QStringList savedPoint() {
    return {QVN::readKey(QVN::Key::FormColor), QVN::readKey(QVN::Key::FormLocate1),
            QVN::readKey(QVN::Key::FormLocate2)};
}

// A save point already in the store, used to show that a declined, failed or unmatched save leaves
// it as it was; 101 lies within the codes that offer Continue.
const QStringList kEarlierSave{"101", "3", "7"};

void storeEarlierSave() {
    store({{QVN::Key::FormColor, kEarlierSave[0]},
           {QVN::Key::FormLocate1, kEarlierSave[1]},
           {QVN::Key::FormLocate2, kEarlierSave[2]}});
}

SetProp& settingsWindow() {
    return SharedForm<SetProp>::get();
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshStoreOffersOnlyDecideOnceBothCompaniesAreTyped();
    void namesFallBackToTheSiblingSeries_data();
    void namesFallBackToTheSiblingSeries();
    void continueIsOfferedForResumeCodes_data();
    void continueIsOfferedForResumeCodes();
    void continueRestoresTheResumePointAndBothPicks();
    void resumeCodeAbove990EndsTheProgram();
    void closingTheSettingsWindowEndsTheProgram();
    void helpShowsThreePages();
    void controlsSitWithinTheBackdropPanel();

    void acceptedSaveStoresTheScenesKeys_data();
    void acceptedSaveStoresTheScenesKeys();
    void declineAndCloseBoxStoreNothing();
    void savePromptAlternatesItsFrames();
    void fullDiskSaveSaysSoAndKeepsTheEarlierSave();
    void acceptedSaveKeepsTheLastGoodFile();

private:
    std::unique_ptr<TestEnvironment> m_environment;
    FakeAudioEngine* m_audio = nullptr;
};

void SettingsTest::init() {
    m_environment = std::make_unique<TestEnvironment>();
    m_audio = &FakeAudioEngine::install();
}

void SettingsTest::cleanup() {
    SharedForm<SetProp>::Unload();
    SharedForm<SaveForm>::Unload();
    m_environment.reset();
}

void SettingsTest::freshStoreOffersOnlyDecideOnceBothCompaniesAreTyped() {
    SetProp& window = settingsWindow();
    QCOMPARE(m_audio->openMidi, QStringLiteral("TimeCard.mid"));
    QCOMPARE(window.Text1->text(), QStringLiteral("苗字"));
    QCOMPARE(window.Text2->text(), QStringLiteral("名前"));
    QVERIFY(window.Command2[1]->isHidden());
    QCOMPARE(window.Command2[0]->text(), QStringLiteral("決 定"));

    // The start button stays disabled until both company fields hold text, and clearing either
    // disables it again.
    QPushButton& start = *window.Command2[0];
    QVERIFY(!start.isEnabled());
    typeText(window.Text3, "旧商事");
    QVERIFY(!start.isEnabled());
    typeText(window.Text4, "新興産業");
    QVERIFY(start.isEnabled());
    typeText(window.Text3, "");
    QVERIFY(!start.isEnabled());
}

void SettingsTest::namesFallBackToTheSiblingSeries_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("siblings");
    QTest::addColumn<QString>("shown");
    // The player's own stored name wins; otherwise the first non-empty name among the three
    // sections in order; with none, the placeholder a fresh settings window shows.
    QTest::newRow("own name first") << "山田" << QStringList{"佐藤", "鈴木", "高橋"} << "山田";
    QTest::newRow("second series") << "" << QStringList{"", "鈴木", "高橋"} << "鈴木";
    QTest::newRow("first series before third") << "" << QStringList{"佐藤", "", "高橋"} << "佐藤";
    QTest::newRow("none: placeholder") << "" << QStringList{"", "", ""} << "苗字";
}

void SettingsTest::namesFallBackToTheSiblingSeries() {
    QFETCH(QString, own);
    QFETCH(QStringList, siblings);
    QFETCH(QString, shown);
    QVN::writeKey(QVN::Key::Myouji, own);
    const QStringList sections{"Orbelle", "Orbelle2", "Orbelle3"};
    for (int index = 0; index < 3; ++index)
        platform::saveSetting(QVN::kSettingsApp, sections[index], QVN::Key::SavedMyouji,
                              siblings[index]);

    // ScriptedPlayer fills the settings window once; afterwards the window is unloaded, no scene
    // is saved and the music is closed.
    ScriptedPlayer player;
    QVN::ShowSettings();
    QCOMPARE(player.settingsFilled, 1);
    QCOMPARE(QVN::readKey(QVN::Key::Myouji), shown);
    QCOMPARE(QVN::PlayerFamilyName, shown);
    QCOMPARE(QVN::readKey(QVN::Key::Namae), QStringLiteral("名前"));
    QVERIFY(!SharedForm<SetProp>::isLoaded());
    QCOMPARE(QVN::SavedScene, QString());
    QCOMPARE(m_audio->openMidi, QString());
}

void SettingsTest::continueIsOfferedForResumeCodes_data() {
    QTest::addColumn<QString>("formColor");
    QTest::addColumn<bool>("offered");
    // Codes 100 to 999 offer Continue; 99, 1000 and text that is no number do not.
    QTest::newRow("105") << "105" << true;
    QTest::newRow("100") << "100" << true;
    QTest::newRow("999") << "999" << true;
    QTest::newRow("99") << "99" << false;
    QTest::newRow("1000") << "1000" << false;
    QTest::newRow("text") << "abc" << false;
}

void SettingsTest::continueIsOfferedForResumeCodes() {
    QFETCH(QString, formColor);
    QFETCH(bool, offered);
    QVN::writeKey(QVN::Key::FormColor, formColor);
    SetProp& window = settingsWindow();
    // When Continue is offered the second button is visible and the first button takes a different
    // label.
    QCOMPARE(!window.Command2[1]->isHidden(), offered);
    QCOMPARE(window.Command2[0]->text(),
             offered ? QStringLiteral("初めから") : QStringLiteral("決 定"));
}

void SettingsTest::continueRestoresTheResumePointAndBothPicks() {
    // From resume code 105 with picks 2 and 5, Continue copies the code into SavedScene and the
    // two locate keys into CandidateHeroine[1] and [2], takes and stores the given name from the
    // filled window, and leaves no music current.
    store({{QVN::Key::FormColor, "105"},
           {QVN::Key::FormLocate1, "2"},
           {QVN::Key::FormLocate2, "5"},
           {QVN::Key::OldCompany, "旧商事"},
           {QVN::Key::NewCompany, "新興産業"}});
    ScriptedPlayer player;
    player.fillSettings({"山田", "太郎", QString(), QString(), true});
    QVN::ShowSettings();
    QCOMPARE(QVN::SavedScene, QStringLiteral("105"));
    QCOMPARE(QVN::CandidateHeroine[1], 2);
    QCOMPARE(QVN::CandidateHeroine[2], 5);
    QCOMPARE(QVN::PlayerGivenName, QStringLiteral("太郎"));
    QCOMPARE(QVN::readKey(QVN::Key::Namae), QStringLiteral("太郎"));
    QCOMPARE(QVN::CurrentMidi, QString());
}

void SettingsTest::resumeCodeAbove990EndsTheProgram() {
    // 991 is above 990, so continuing from it throws ProgramEnded, which QVERIFY_THROWS_EXCEPTION
    // catches so the suite runs on.
    store({{QVN::Key::FormColor, "991"}});
    ScriptedPlayer player;
    player.fillSettings({QString(), QString(), "旧商事", "新興産業", true});
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, QVN::ShowSettings());
}

void SettingsTest::closingTheSettingsWindowEndsTheProgram() {
    settingsWindow().show();
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, settingsWindow().close());
    // Checked after the throw, so the music is already closed when closing the window ends the
    // program.
    QCOMPARE(m_audio->openMidi, QString());
}

void SettingsTest::helpShowsThreePages() {
    MessageBoxAnswerer boxes;
    settingsWindow().Command1_Click();
    // The help button shows three boxes with the same caption; the third text is compared whole
    // and the second only for one heading.
    QCOMPARE(boxes.captions, QStringList(3, QStringLiteral("Quorvin HELP")));
    QCOMPARE(boxes.texts.value(2),
             QStringLiteral("Quorvin ゲーム設定画面の説明(3/3)\r\n\r\n"
                            "この画面はコンティニュープレイのときも表示されます。\r\n"
                            "前回に設定した名前が気に入らなかったとき、変更することもできますが、"
                            "\r\nできれば変更は多用しないほうがよいでしょう。"));
    QVERIFY(boxes.texts.value(1).contains("\r\n\r\n【ゲームの舞台の会社】\r\n"));
}

void SettingsTest::controlsSitWithinTheBackdropPanel() {
    // A pixel beyond each corner of every control is still the light panel of the backdrop, so
    // no control sits on the panel's edge with its rounded corner showing beside it.
    const SetProp& window = settingsWindow();
    const QImage backdrop = ui::builtInPicture(QStringLiteral("settings_background")).toImage();
    QCOMPARE(backdrop.size(), window.size());
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 9);
    for (const QWidget* control : controls) {
        // QRect's right and bottom are inclusive, so growing by one on each side puts every corner
        // one pixel outside the control: a control at (10, 20) of 30 by 15 gets corners (9, 19),
        // (40, 19), (9, 35) and (40, 35).
        const QRect around = control->geometry().adjusted(-1, -1, 1, 1);
        for (const QPoint corner :
             {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()})
            QVERIFY2(qRed(backdrop.pixel(corner)) > 200,
                     qPrintable(QStringLiteral("%1 at (%2, %3)")
                                    .arg(control->metaObject()->className())
                                    .arg(corner.x())
                                    .arg(corner.y())));
    }
}

void SettingsTest::acceptedSaveStoresTheScenesKeys_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("route");
    QTest::addColumn<QStringList>("stored");
    // Scene0 stores 100 and zeros; Scene1 and Scene2 store 10n with pick 2 and a zero; Scene3
    // stores 1, the route, 3, so route 2 gives 123, and with no route stores nothing; Scene4 and
    // Scene5 store both picks; an unknown scene stores nothing.
    QTest::newRow("Scene0 resets both picks") << "Scene0" << 0 << QStringList{"100", "0", "0"};
    QTest::newRow("Scene1") << "Scene1" << 0 << QStringList{"101", "2", "0"};
    QTest::newRow("Scene2") << "Scene2" << 0 << QStringList{"102", "2", "0"};
    QTest::newRow("Scene3, route 1") << "Scene3" << 1 << QStringList{"113", "2", "0"};
    QTest::newRow("Scene3, route 2") << "Scene3" << 2 << QStringList{"123", "2", "0"};
    QTest::newRow("Scene3, no route") << "Scene3" << 0 << kEarlierSave;
    QTest::newRow("Scene4") << "Scene4" << 1 << QStringList{"104", "2", "5"};
    QTest::newRow("Scene5") << "Scene5" << 2 << QStringList{"105", "2", "5"};
    QTest::newRow("unknown scene") << "Scene6" << 1 << kEarlierSave;
}

void SettingsTest::acceptedSaveStoresTheScenesKeys() {
    QFETCH(QString, scene);
    QFETCH(int, route);
    QFETCH(QStringList, stored);
    storeEarlierSave();
    QVN::RouteBranch = static_cast<QVN::Int16>(route);
    // Picks 2 and 5 sit at indexes 1 and 2, which the stored lists expect as FormLocate1 and
    // FormLocate2.
    QVN::CandidateHeroine = {0, 2, 5, 0};
    // Both main windows are shown so the test can see that an accepted save unloads the picture
    // window.
    SharedForm<MainPicture>::get().show();
    SharedForm<MainMessage>::get().show();

    ScriptedPlayer player;
    QVN::SavePoint(scene);
    QCOMPARE(player.saveAnswers, QList<bool>{true});
    QCOMPARE(savedPoint(), stored);
    QVERIFY(!SharedForm<MainPicture>::isLoaded());
    QVERIFY(!SharedForm<SaveForm>::isLoaded());
    QCOMPARE(m_audio->midiPlayed, QStringList{"TimeCard.mid"});
    QCOMPARE(m_audio->openMidi, QString());
}

void SettingsTest::declineAndCloseBoxStoreNothing() {
    storeEarlierSave();
    ScriptedPlayer player;
    // The queued false declines the first save; the second is ended by closing the prompt, which
    // records no answer, so saveAnswers holds only the decline.
    player.queueSaveAnswer(false);
    QVN::SavePoint("Scene2");
    QCOMPARE(savedPoint(), kEarlierSave);

    player.addHandler([] {
        if (!SharedForm<SaveForm>::isLoaded() || !SharedForm<SaveForm>::get().isVisible())
            return false;
        SharedForm<SaveForm>::get().close();
        return true;
    });
    QVN::SavePoint("Scene2");
    QCOMPARE(savedPoint(), kEarlierSave);
    QCOMPARE(player.saveAnswers, QList<bool>{false});
}

void SettingsTest::savePromptAlternatesItsFrames() {
    SaveForm& prompt = SharedForm<SaveForm>::get();
    // Image1[0] is the frame on show; cache keys tell which of frames 1 to 3 it holds without
    // comparing pixels.
    const auto shows = [&prompt](int frame) {
        return prompt.Image1[0]->picture().cacheKey() == prompt.Image1[frame]->picture().cacheKey();
    };
    QVERIFY(shows(1));
    int rare = 0;
    // Two ticks per pass: the first always brings back frame 1, the second shows frame 2 or the
    // rare frame 3, so 100 passes give about 20 rare frames on average, accepted from 9 to 34.
    for (int tick = 0; tick < 100; ++tick) {
        prompt.Timer1_Timer();
        QVERIFY(shows(1));
        prompt.Timer1_Timer();
        QVERIFY(shows(2) || shows(3));
        rare += shows(3) ? 1 : 0;
    }
    // One alternate tick in five on average shows the rare frame.
    QVERIFY2(rare > 8 && rare < 35, qPrintable(QString::number(rare)));
}

void SettingsTest::fullDiskSaveSaysSoAndKeepsTheEarlierSave() {
    storeEarlierSave();
    QVERIFY(platform::flushSettings());
    // A limit of 0 makes writing the settings fail; the earlier save was flushed first, so the
    // file already holds it.
    platform::limitSettingsSpace(0);
    MessageBoxAnswerer boxes;
    // The first pressed button tries again, which meets the same limit and brings a second box;
    // the second press ends the attempt with the earlier save kept.
    boxes.presses = QStringList{"もう一度記録する", "記録せずに進む"};
    ScriptedPlayer player;
    QVN::SavePoint("Scene5");
    QCOMPARE(player.saveAnswers, QList<bool>{true});
    QCOMPARE(boxes.captions, QStringList(2, "Quorvin SaveForm"));
    QVERIFY2(boxes.texts.value(0).startsWith("ディスクの空き容量が足りないため"),
             qPrintable(boxes.texts.value(0)));
    QVERIFY(boxes.texts.value(0).endsWith("前回の記録はそのまま残っています。"));
    QCOMPARE(savedPoint(), kEarlierSave);
    // Nothing unwritten may reach the file later, when there is room again.
    platform::limitSettingsSpace(-1);
    QVERIFY(platform::flushSettings());
    QSettings file(platform::settingsFilePath(QVN::kSettingsApp), QSettings::IniFormat);
    QCOMPARE(file.value("Quorvin/FormColor").toString(), kEarlierSave[0]);

    // Trying again once there is room stores the save.
    platform::limitSettingsSpace(0);
    boxes.presses.clear();
    // With no press queued, the box that appears lifts the limit, so one more box is shown, three
    // in all, and the save then stores 105 with picks 2 and 5; the pick at index 3 is not part of
    // it.
    boxes.onBox = [] { platform::limitSettingsSpace(-1); };
    QVN::CandidateHeroine = {0, 2, 5, 8};
    QVN::SavePoint("Scene5");
    QCOMPARE(boxes.captions.size(), 3);
    QCOMPARE(savedPoint(), (QStringList{"105", "2", "5"}));
    QCOMPARE(QSettings(platform::settingsFilePath(QVN::kSettingsApp), QSettings::IniFormat)
                 .value("Quorvin/FormColor")
                 .toString(),
             QString("105"));
}

// After an accepted save the backup file still holds the previous save, 101, while the store now
// reads 100.
void SettingsTest::acceptedSaveKeepsTheLastGoodFile() {
    storeEarlierSave();
    QVERIFY(platform::flushSettings());
    ScriptedPlayer player;
    QVN::SavePoint("Scene0");
    QCOMPARE(savedPoint(), (QStringList{"100", "0", "0"}));
    QSettings backup(platform::settingsBackupPath(QVN::kSettingsApp), QSettings::IniFormat);
    QCOMPARE(backup.value("Quorvin/FormColor").toString(), kEarlierSave[0]);
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
