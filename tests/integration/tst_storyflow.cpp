/*
 * Plays a short story from the launch handshake through the settings window to the first save
 * point, with a scripted player answering. The first chapter is written like the real ones, with
 * stage, music, narration, speech, a two-way choice and a save, and every later chapter only
 * records itself. The test then checks the lines shown, the choice offered, the save prompt, the
 * music order and the keys left in the settings.
 */
#include "core/Main.h"
#include "scenario/Stage.h"
#include "settings/Settings.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/Lines.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/Placement.h"

#include <QtTest>

namespace {

QStringList chaptersPlayed;

// A first chapter written the way the story's chapters are.
void playShortChapter() {
    chaptersPlayed << "Joining";
    MainPicture& stage = SharedForm<MainPicture>::get();
    stage.setPicture("jimusitu");
    stage.show();
    SharedForm<MainMessage>::get().show();
    QVN::LayoutWindows(stage);
    QVN::CurrentMidi = "LLWork2.mid";
    TR_Midi::KeepMidiPlaying();
    QVN::ShowNarration("配属先は、本社ビルの片隅にある小さな課だった。");
    QVN::ShowPartnerPose(1);
    QVN::ShowSpeech("小夏", "よろしくね、" + QVN::PlayerFamilyName + "くん！");
    // An empty third text leaves a two-way choice.
    QVN::AskChoice("よろしく。", "……誰？", "");
    QVN::ShowPlayerLine(QVN::ChoiceResult == 2 ? "……誰？" : "よろしく。");
    QVN::SavePoint("Scene0");
}

void recordChapter() {
    chaptersPlayed << "later";
}

// Procedures in field order: the real settings window, the short chapter, then the same recorder
// for the remaining ten.
QVN::StoryProcedures shortStory() {
    return {&QVN::ShowSettings, &playShortChapter, &recordChapter, &recordChapter,
            &recordChapter,     &recordChapter,    &recordChapter, &recordChapter,
            &recordChapter,     &recordChapter,    &recordChapter, &recordChapter};
}

} // namespace

class StoryFlowTest : public QObject {
    Q_OBJECT
private slots:
    void newGameFromTheLauncherToTheFirstSave();
};

void StoryFlowTest::newGameFromTheLauncherToTheFirstSave() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    QVN::writeKey(QVN::Key::NXTCHK, QVN::LaunchToken);
    ScriptedPlayer player;
    player.fillSettings({"山田", "太郎", "旧商事", "新興産業", false});
    player.queueChoice("……誰？");

    QVERIFY(QVN::acceptLaunchHandshake());
    QVN::playStory(shortStory());

    QCOMPARE(player.settingsFilled, 1);
    QCOMPARE(player.lines,
             (QStringList{"配属先は、本社ビルの片隅にある小さな課だった。",
                          "【小夏】\r\n「よろしくね、山田くん！」", "【太郎】\r\n「……誰？」"}));
    QCOMPARE(player.choicesOffered, QStringList{"よろしく。 / ……誰？"});
    QCOMPARE(player.saveAnswers, QList<bool>{true});
    QCOMPARE(chaptersPlayed.first(), QStringLiteral("Joining"));
    // TimeCard plays on either side of the chapter's LLWork2, which KeepMidiPlaying starts after
    // CurrentMidi is set.
    QCOMPARE(audio.midiPlayed, (QStringList{"TimeCard.mid", "LLWork2.mid", "TimeCard.mid"}));

    const QStringList stored{"Myouji",    "Namae",       "OldCompany",  "NewCompany",
                             "FormColor", "FormLocate1", "FormLocate2", "NXTCHK"};
    QStringList values;
    for (const QString& key : stored)
        values << QVN::readKey(key);
    // The save point leaves code 100 with both picks at 0, and the launch token written before the
    // handshake reads back empty.
    QCOMPARE(values, (QStringList{"山田", "太郎", "旧商事", "新興産業", "100", "0", "0", ""}));
}

QTEST_MAIN(StoryFlowTest)
#include "tst_storyflow.moc"
