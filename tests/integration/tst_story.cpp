/*
 * Plays single chapters of the story against a scripted player, then checks what the stage showed,
 * which choices were offered and what was saved. Each test first sets the global story state:
 * candidate picks, ending heroine or stored keys. It then creates a StoryRun, whose handler copies
 * the message text, background, three face slots and current music into a Snapshot each time a new
 * line waits. After the chapter function returns, the test looks up snapshots by text fragment and
 * reads back the globals and the three keys of the last save point. init gives every test a fresh
 * TestEnvironment, and cleanup unloads the story windows before dropping it.
 */
#include "minigames/karaoke/KaraokeGame.h"
#include "minigames/volleyball/VBallGame.h"
#include "minigames/wordchain/YamateGame.h"
#include "platform/Screen.h"
#include "scenario/Chapters.h"
#include "scenario/Heroines.h"
#include "state/GameState.h"
#include "state/SettingsKeys.h"
#include "support/DataDirectory.h"
#include "support/FakeAudioEngine.h"
#include "support/KaraokePlayer.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "support/VolleyballPlayer.h"
#include "support/WordChainMoves.h"
#include "ui/ClickableLabel.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/StoryWindows.h"

#include <QtTest>
#include <array>
#include <optional>

using QVN::Int16;

namespace {

// Positions on the stage are whole pixels; a slot placed at (left, top) twips lands here.
QPoint atTwips(int leftTwips, int topTwips) {
    // Converts each coordinate separately with platform::twipsToPixels. This lets data rows give
    // expected positions in twips and still compare them with a face's pos().
    return {platform::twipsToPixels(leftTwips), platform::twipsToPixels(topTwips)};
}
QPoint atTwips(QPoint twips) {
    return atTwips(twips.x(), twips.y());
}

// One face slot as recorded. visible is measured relative to the stage, and pixels is the slot's
// pos().
struct Sprite {
    QString picture;
    bool visible = false;
    QPoint pixels;
};

// What the stage looked like while a line waited for the player.
struct Snapshot {
    // text is the message label exactly as shown, including a speaker tag where there is one.
    QString text;
    QString background;
    // Index n mirrors stage.Face[n].
    std::array<Sprite, 3> face;
    QString music;
};

// Plays a chapter with the scripted player, remembering the stage at every line.
class StoryRun {
public:
    // audio is declared before player, so the fake engine is installed before the ScriptedPlayer
    // is built. The fixed player name is set on every run because expected lines such as the
    // self-introduction contain it.
    StoryRun() : audio(FakeAudioEngine::install()) {
        QVN::PlayerFamilyName = QStringLiteral("山田");
        QVN::PlayerGivenName = QStringLiteral("太郎");
        // The handler forwards record's result, which is false on every path, so recording only
        // observes.
        player.addHandler([this] { return record(); });
    }

    // The stage at the first line whose text contains the fragment.
    std::optional<Snapshot> at(const QString& fragment) const {
        // Snapshots are kept in play order, so the earliest matching line wins. The returned
        // Snapshot is a copy.
        for (const Snapshot& snapshot : snapshots) {
            if (snapshot.text.contains(fragment))
                return snapshot;
        }
        return std::nullopt;
    }

    // True when any recorded line contains the fragment.
    bool saw(const QString& fragment) const { return at(fragment).has_value(); }

    FakeAudioEngine& audio;
    ScriptedPlayer player;
    QList<Snapshot> snapshots;

private:
    bool record() {
        // Nothing is recorded until both story windows are loaded.
        if (!SharedForm<MainMessage>::isLoaded() || !SharedForm<MainPicture>::isLoaded())
            return false;
        const MainMessage& message = SharedForm<MainMessage>::get();
        // Only a waiting line is recorded, so choice prompts and other waits leave no snapshot.
        if (message.waiting() != MainMessage::Waiting::Line)
            return false;
        const QString text = message.Label1->text();
        // The same waiting line would otherwise be added again on each call. As a consequence, two
        // successive lines with identical text are recorded once.
        if (!snapshots.isEmpty() && snapshots.last().text == text)
            return false;
        const MainPicture& stage = SharedForm<MainPicture>::get();
        // Music is read from QVN::CurrentMidi at the moment the line waits, not when it was first
        // shown.
        Snapshot snapshot{text, stage.pictureKey(), {}, QVN::CurrentMidi};
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const ImageControl& face = *stage.Face[slot];
            // isVisibleTo(&stage) holds when the face would be visible once the stage is, whatever
            // the stage window's own state.
            snapshot.face[slot] = {face.pictureKey(), face.isVisibleTo(&stage), face.pos()};
        }
        snapshots << snapshot;
        return false;
    }
};

// What the last accepted save point stored: resume code and the two candidate picks.
QStringList savedKeys() {
    // The order is resume code, then rooftop pick, then middle pick. For example, the director's
    // job row expects 105, 2, 6.
    return {QVN::readKey(QVN::Key::FormColor), QVN::readKey(QVN::Key::FormLocate1),
            QVN::readKey(QVN::Key::FormLocate2)};
}

} // namespace

class StoryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_environment.emplace(); }
    // Story windows are unloaded first, and only then is the environment reset.
    void cleanup() {
        ui::unloadStoryWindows();
        m_environment.reset();
    }

    void finalChoiceCaptionsNameTheTwoCandidates_data();
    void finalChoiceCaptionsNameTheTwoCandidates();
    void joiningPlaysFromTheLetterToThePromotion_data();
    void joiningPlaysFromTheLetterToThePromotion();
    void rooftopAnswerPicksTheFirstCandidate_data();
    void rooftopAnswerPicksTheFirstCandidate();
    void workChaptersSaveTheirPicksAndTheNextStage_data();
    void workChaptersSaveTheirPicksAndTheNextStage();
    void teaBreakAnswerPicksTheRoute_data();
    void teaBreakAnswerPicksTheRoute();
    void middleChapterAnswerPicksTheSecondCandidate_data();
    void middleChapterAnswerPicksTheSecondCandidate();
    void finalChoicePicksTheEndingHeroine_data();
    void finalChoicePicksTheEndingHeroine();
    void verdictBringsInTheEndingHeroine_data();
    void verdictBringsInTheEndingHeroine();

private:
    std::optional<TestEnvironment> m_environment;
};

void StoryTest::finalChoiceCaptionsNameTheTwoCandidates_data() {
    QTest::addColumn<int>("rooftop");
    QTest::addColumn<int>("middle");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("property and secretary") << 2 << 7 << "管財課のすみれちゃんだな。"
                                            << "秘書の北条さんみたいな子が…";
    QTest::newRow("personnel and reception") << 1 << 4 << "人事のシホリンだな。"
                                             << "受付のここなちゃんみたいな子が…";
    // Pick 0 and out-of-range picks both leave only the caption endings, with no name in front.
    QTest::newRow("nothing picked yet") << 0 << 0 << "だな。"
                                        << "みたいな子が…";
    // A damaged store can restore any number; it must never read past the labels.
    QTest::newRow("damaged picks") << 8 << -3 << "だな。"
                                   << "みたいな子が…";
    QTest::newRow("far out of range") << 32767 << -32768 << "だな。"
                                      << "みたいな子が…";
}

void StoryTest::finalChoiceCaptionsNameTheTwoCandidates() {
    QFETCH(int, rooftop);
    QFETCH(int, middle);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Slots 0 and 3 stay 0. The partner caption is expected to be the same whatever the two picks
    // are.
    const std::array<Int16, 4> candidates{0, static_cast<Int16>(rooftop),
                                          static_cast<Int16>(middle), 0};
    const QVN::FinalChoiceCaptions captions = QVN::finalChoiceCaptionsFor(candidates);
    QCOMPARE(captions.rooftop, first);
    QCOMPARE(captions.middle, second);
    QCOMPARE(captions.partner, QStringLiteral("ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"));
}

void StoryTest::joiningPlaysFromTheLetterToThePromotion_data() {
    QTest::addColumn<QString>("oldCompany");
    QTest::addColumn<QString>("newCompany");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("names typed, saved")
        << "旧田商事"
        << "新星産業"
        << "ある晩、旧田商事で"
        << "差出人は新星産業の採用担当者" << true << QStringList{"100", "0", "0"};
    QTest::newRow("names left empty, not saved")
        << ""
        << ""
        << "ある晩、今の勤め先で"
        << "差出人は聞いたこともない会社の採用担当者" << false << QStringList{"", "", ""};
}

void StoryTest::joiningPlaysFromTheLetterToThePromotion() {
    QFETCH(QString, oldCompany);
    QFETCH(QString, newCompany);
    QFETCH(QString, letter);
    QFETCH(QString, sender);
    QFETCH(bool, save);
    QFETCH(QStringList, saved);
    // Company names are stored before the run so the chapter can read them. Empty names select the
    // generic wording in the second row.
    QVN::writeKey(QVN::Key::OldCompany, oldCompany);
    QVN::writeKey(QVN::Key::NewCompany, newCompany);
    StoryRun run;
    // The queued answer goes to the save prompt. Declining leaves all three save keys empty, while
    // SceneID still becomes 1 in both rows.
    run.player.queueSaveAnswer(save);

    QVN::PlayChapterJoining();

    const std::optional<Snapshot> first = run.at(letter);
    QVERIFY(first);
    // The letter line must be the very first recorded line, not merely one of them.
    QCOMPARE(run.snapshots.first().text, first->text);
    QCOMPARE(first->background, QStringLiteral("tegami"));
    QCOMPARE(first->music, QStringLiteral("Yuutu.mid"));
    QVERIFY(run.saw(sender));
    const std::optional<Snapshot> greeting = run.at("山田さんですか");
    QVERIFY(greeting);
    QVERIFY(greeting->text.startsWith(QStringLiteral("【小夏】")));
    QCOMPARE(greeting->background, QStringLiteral("jimusitu"));
    QCOMPARE(greeting->music, QStringLiteral("LLWork2.mid"));
    QCOMPARE(greeting->face[0].picture, QStringLiteral("kona_1"));
    QCOMPARE(greeting->face[1].picture, QStringLiteral("kona_1b"));
    // Speaker lines are recorded as the tag, a CR LF pair, then the speech.
    QVERIFY(run.saw("【太郎】\r\n「今日からお世話になります、山田太郎です。"));
    QVERIFY(run.saw("山田くんって呼ぶね"));
    QVERIFY(run.snapshots.last().text.contains(QStringLiteral("好きにしてくれ")));
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), QStringLiteral("1"));
    QCOMPARE(savedKeys(), saved);
    QVERIFY(run.audio.midiPlayed.contains(QStringLiteral("LLWork2.mid")));
}

void StoryTest::rooftopAnswerPicksTheFirstCandidate_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("candidate");
    QTest::addColumn<QString>("heroineLine");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QPoint>("bodyAt");
    QTest::addColumn<QString>("nickname");
    QTest::newRow("overhand") << "オーバーハンドで投げ返す" << 1
                              << "【志保】\r\n「係長、ナイスレシーブ"
                              << "shihorin" << QPoint(960, 0) << "シホリンと？";
    QTest::newRow("underhand") << "アンダーハンドで投げ返す" << 2
                               << "【すみれ】\r\n「お上手でしたわ"
                               << "sumire" << QPoint(2520, 0) << "すみれちゃんと？";
    QTest::newRow("carry it") << "もって行く" << 3 << "【真琴】\r\n「お疲れさまでした"
                              << "mako" << QPoint(1320, 240) << "マコちゃんと？";
}

void StoryTest::rooftopAnswerPicksTheFirstCandidate() {
    QFETCH(QString, answer);
    QFETCH(int, candidate);
    QFETCH(QString, heroineLine);
    QFETCH(QString, body);
    QFETCH(QPoint, bodyAt);
    QFETCH(QString, nickname);
    StoryRun run;
    run.player.queueChoice(answer);
    // Drives the volleyball minigame between the chapter's lines, which takes place before the
    // rooftop answer is given.
    VolleyballPlayer volleyball(run.audio, VolleyballPlayer::Aim::GoodTosses);

    QVN::PlayChapterRooftop();

    // Index 1 holds the rooftop pick, which is 1, 2 or 3 depending on the answer. It is saved as
    // the second key, for example 101, 2, 0 for underhand.
    QCOMPARE(QVN::CandidateHeroine[1], static_cast<Int16>(candidate));
    QCOMPARE(run.player.choicesMade, QStringList{answer});
    // The volleyball window must be gone once the chapter returns.
    QVERIFY(!SharedForm<VBallGame>::isLoaded());
    const std::optional<Snapshot> afterTheGame = run.at(heroineLine);
    QVERIFY(afterTheGame);
    QCOMPARE(afterTheGame->background, QStringLiteral("okujo2"));
    QCOMPARE(afterTheGame->face[0].picture, body);
    // Expected positions are in twips and become pixels through atTwips.
    QCOMPARE(afterTheGame->face[0].pixels, atTwips(bodyAt));
    QVERIFY(afterTheGame->face[0].visible);
    QCOMPARE(afterTheGame->music, QStringLiteral("OsigotoMae.mid"));
    QVERIFY(run.saw(nickname));
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), QStringLiteral("1"));
    QCOMPARE(savedKeys(), (QStringList{"101", QString::number(candidate), "0"}));
}

void StoryTest::workChaptersSaveTheirPicksAndTheNextStage_data() {
    QTest::addColumn<bool>("directorJob");
    QTest::addColumn<int>("rooftop");
    QTest::addColumn<int>("middle");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("big job, met her on the rooftop")
        << false << 1 << 0 << "昨日の仕事で、何かやらかしたかな"
        << "2" << QStringList{"102", "1", "0"};
    QTest::newRow("big job, met someone else") << false << 3 << 0 << "たしか人事課だったな"
                                               << "2" << QStringList{"102", "3", "0"};
    QTest::newRow("director's job") << true << 2 << 6 << "今夜って、あいてる"
                                    << "4" << QStringList{"105", "2", "6"};
}

void StoryTest::workChaptersSaveTheirPicksAndTheNextStage() {
    QFETCH(bool, directorJob);
    QFETCH(int, rooftop);
    QFETCH(int, middle);
    QFETCH(QString, line);
    QFETCH(QString, stage);
    QFETCH(QStringList, saved);
    // Picks are set before StoryRun and the chapter. The two big-job rows differ only in the
    // rooftop pick and in the line expected, and both picks are saved unchanged next to resume
    // code 102 or 105.
    QVN::CandidateHeroine = {0, static_cast<Int16>(rooftop), static_cast<Int16>(middle), 0};
    StoryRun run;

    if (directorJob)
        QVN::PlayChapterDirectorJob();
    else
        QVN::PlayChapterFirstBigJob();

    const std::optional<Snapshot> seen = run.at(line);
    QVERIFY(seen);
    if (directorJob) {
        // The invitation comes with her blush over pose 1.
        QCOMPARE(seen->face[1].picture, QStringLiteral("kona_1b"));
        QVERIFY(seen->face[1].visible);
    }
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), stage);
    QCOMPARE(savedKeys(), saved);
    // Neither chapter is expected to set a route, so RouteBranch stays 0.
    QCOMPARE(QVN::RouteBranch, Int16{0});
}

void StoryTest::teaBreakAnswerPicksTheRoute_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("background");
    QTest::newRow("kitchenette") << "給湯室" << 1 << "p42situ1";
    QTest::newRow("vending machine") << "自動販売機" << 2 << "jihanki";
}

void StoryTest::teaBreakAnswerPicksTheRoute() {
    QFETCH(QString, answer);
    QFETCH(int, route);
    QFETCH(QString, background);
    // A rooftop pick of 2 is expected back as the second saved key.
    QVN::CandidateHeroine[1] = 2;
    StoryRun run;
    run.player.queueChoice(answer);

    QVN::PlayChapterTeaBreak();

    QCOMPARE(QVN::RouteBranch, static_cast<Int16>(route));
    // Both options are offered as one joined string, separated by space, slash, space.
    QCOMPARE(run.player.choicesOffered, QStringList{QStringLiteral("給湯室 / 自動販売機")});
    // The fifth recorded line is where the two routes' backgrounds differ.
    QCOMPARE(run.snapshots.at(4).background, background);
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), QStringLiteral("3"));
    // Route 1 saves resume code 113, and route 2 saves 123.
    QCOMPARE(savedKeys(), (QStringList{route == 1 ? "113" : "123", "2", "0"}));
    if (route == 1) {
        // The reception heroine appears only while the partner describes her.
        const std::optional<Snapshot> described = run.at("ここなちゃんはね");
        QVERIFY(described);
        QCOMPARE(described->face[1].picture, QStringLiteral("cocopowa"));
        QVERIFY(described->face[1].visible);
        // While she is described, slot 2 sits at (1760, 810) twips. Afterwards slot 1 is hidden
        // and slot 2 shows another picture.
        QCOMPARE(described->face[2].pixels, atTwips(1760, 810));
        const std::optional<Snapshot> after = run.at("ご一緒にいかがですか");
        QVERIFY(after);
        QVERIFY(!after->face[1].visible);
        QCOMPARE(after->face[2].picture, QStringLiteral("p42_m2"));
    }
}

void StoryTest::middleChapterAnswerPicksTheSecondCandidate_data() {
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("candidate");
    QTest::addColumn<QString>("talk");
    QTest::addColumn<QString>("body");
    QTest::newRow("karaoke, rock")
        << 1 << "ロックとか、歌謡曲だな。" << 4 << "【ここな】\r\n「部長、ロックとか"
        << "nomiyacoco";
    QTest::newRow("karaoke, anime")
        << 1 << "アニメとか、ゲーム音楽かな。" << 5 << "【菜穂】\r\n「あの……部長はアニメ"
        << "nomiyanaho";
    QTest::newRow("course, word processing")
        << 2 << "ワープロのほうが苦手だな。" << 7 << "【紗良】\r\n「久留米先生は"
        << "nomiyahojo";
    QTest::newRow("course, spreadsheets")
        << 2 << "表計算のほうが苦手だな。" << 6 << "【詩織】\r\n「北条さんは"
        << "nomiyashio";
}

void StoryTest::middleChapterAnswerPicksTheSecondCandidate() {
    QFETCH(int, route);
    QFETCH(QString, answer);
    QFETCH(int, candidate);
    QFETCH(QString, talk);
    QFETCH(QString, body);
    // The rooftop pick is fixed at 3, so only the middle pick varies between rows.
    QVN::CandidateHeroine[1] = 3;
    StoryRun run;
    run.player.queueChoice(answer);
    KaraokePlayer karaoke(run.audio, KaraokePlayer::Style::FollowsHints);
    // The word chain game reads YamateG.K from the data directory, so a copy of the shipped file
    // is written there before the chapter runs.
    DataDirectory data;
    QFile themes(QFINDTESTDATA("../../assets/data/YamateG.K"));
    QVERIFY(themes.open(QIODevice::ReadOnly));
    data.write("YamateG.K", themes.readAll());
    // Plays the word chain game through the scripted player and counts its attempts, which the
    // check below requires to be at least one on the course route.
    WordChainMoves wordChain(run.player, &run.audio);

    if (route == 1)
        QVN::PlayChapterKaraokeNight();
    else
        QVN::PlayChapterTrainingDay();

    // Index 2 holds the middle pick, 4 to 7 across the rows, saved with resume code 104.
    QCOMPARE(QVN::CandidateHeroine[2], static_cast<Int16>(candidate));
    // Whatever the answer, the route's game is played and its window is gone afterwards.
    QVERIFY(route == 1 ? !karaoke.score().isEmpty() : wordChain.attempts >= 1);
    QVERIFY(!SharedForm<KaraokeGame>::isLoaded());
    QVERIFY(!SharedForm<YamateGame>::isLoaded());
    const std::optional<Snapshot> atTheBar = run.at(talk);
    QVERIFY(atTheBar);
    QCOMPARE(atTheBar->background, QStringLiteral("nomiyabase"));
    // The heroine who talks with him is the one left in front.
    const bool inFront = atTheBar->face[0].visible && atTheBar->face[0].picture == body;
    const bool beside = atTheBar->face[1].visible && atTheBar->face[1].picture == body;
    QVERIFY(inFront || beside);
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), QStringLiteral("3"));
    QCOMPARE(savedKeys(), (QStringList{"104", "3", QString::number(candidate)}));
}

void StoryTest::finalChoicePicksTheEndingHeroine_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("promise");
    QTest::newRow("rooftop heroine") << 1 << 2 << "【小夏】\r\n「よーし、社長がびっくり";
    QTest::newRow("middle heroine") << 2 << 7 << "【小夏】\r\n「よーし、社長がびっくり";
    QTest::newRow("partner") << 3 << 8 << "【小夏】\r\n「山田くんのためなら";
}

void StoryTest::finalChoicePicksTheEndingHeroine() {
    QFETCH(int, button);
    QFETCH(int, ending);
    QFETCH(QString, promise);
    // With picks 2 and 7, the first two captions name those candidates. The chapter itself writes
    // 8 into slot 3.
    QVN::CandidateHeroine = {0, 2, 7, 0};
    StoryRun run;
    // Buttons are chosen by number. Button 1 makes the ending heroine the rooftop pick 2, button 2
    // the middle pick 7, and button 3 the partner's 8.
    run.player.queueChoice(button);

    QVN::PlayChapterNightOut();

    QCOMPARE(
        run.player.choicesOffered,
        QStringList{QStringLiteral("管財課のすみれちゃんだな。 / 秘書の北条さんみたいな子が… / "
                                   "ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。")});
    QCOMPARE(QVN::CandidateHeroine[3], Int16{8});
    QCOMPARE(QVN::EndingHeroine, static_cast<Int16>(ending));
    const std::optional<Snapshot> inThePresidentsRoom = run.at(promise);
    QVERIFY(inThePresidentsRoom);
    QCOMPARE(inThePresidentsRoom->background, QStringLiteral("pdntroom"));
    // Face slot 1 is visible in that room only for the partner's ending.
    QCOMPARE(inThePresidentsRoom->face[1].visible, ending == 8);
    QCOMPARE(QVN::readKey(QVN::Key::SceneID), QStringLiteral("4"));
}

void StoryTest::verdictBringsInTheEndingHeroine_data() {
    QTest::addColumn<int>("heroine");
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QPoint>("bodyAt");
    QTest::addColumn<QString>("mouth");
    QTest::addColumn<QPoint>("mouthAt");
    QTest::addColumn<QString>("lastSpeaker");
    QTest::newRow("1") << 1 << "【志保】\r\n「はーい！"
                       << "end_shiho" << QPoint(1080, 0) << "end_shiho2" << QPoint(3240, 2200)
                       << "【小夏】";
    QTest::newRow("2") << 2 << "【すみれ】\r\n「お待ちになって"
                       << "end_sumire" << QPoint(1080, 0) << "end_sumire2" << QPoint(3200, 2300)
                       << "【小夏】";
    QTest::newRow("3") << 3 << "【真琴】\r\n「失礼します"
                       << "end_mako" << QPoint(600, 0) << "end_mako2" << QPoint(3220, 2280)
                       << "【小夏】";
    QTest::newRow("4") << 4 << "【ここな】\r\n「はーいっ"
                       << "end_coco" << QPoint(1680, 0) << "end_coco2" << QPoint(3120, 2500)
                       << "【小夏】";
    QTest::newRow("5") << 5 << "【菜穂】\r\n「あ、あの"
                       << "end_naho" << QPoint(840, 0) << "end_naho2" << QPoint(3220, 2370)
                       << "【小夏】";
    QTest::newRow("6") << 6 << "【詩織】\r\n「はーい、ちょっと"
                       << "end_shio" << QPoint(1560, 0) << "end_sumire2" << QPoint(3210, 2420)
                       << "【小夏】";
    QTest::newRow("7") << 7 << "【紗良】\r\n「失礼いたします"
                       << "end_hojo" << QPoint(1200, 0) << "end_hojo2" << QPoint(3300, 2820)
                       << "【小夏】";
    QTest::newRow("8") << 8 << "【小夏】\r\n「ここにいます"
                       << "end_kona" << QPoint(480, 0) << "sasikona2" << QPoint(3020, 2420)
                       << "【志保】";
}

void StoryTest::verdictBringsInTheEndingHeroine() {
    QFETCH(int, heroine);
    QFETCH(QString, declaration);
    QFETCH(QString, body);
    QFETCH(QPoint, bodyAt);
    QFETCH(QString, mouth);
    QFETCH(QPoint, mouthAt);
    QFETCH(QString, lastSpeaker);
    // The chapter reads the ending heroine set here, 1 to 8, to choose who bursts in.
    QVN::EndingHeroine = static_cast<Int16>(heroine);
    StoryRun run;

    QVN::PlayChapterVerdict();

    const std::optional<Snapshot> declared = run.at(declaration);
    QVERIFY(declared);
    QCOMPARE(declared->face[0].picture, body);
    // The body goes in slot 0 and its second picture in slot 2, each at its own twip position.
    QCOMPARE(declared->face[0].pixels, atTwips(bodyAt));
    QVERIFY(declared->face[0].visible);
    QCOMPARE(declared->face[2].picture, mouth);
    QCOMPARE(declared->face[2].pixels, atTwips(mouthAt));
    QCOMPARE(declared->music, QStringLiteral("NSelect.mid"));
    // Only the partner's own ending skips the president's startled cry; his sensor sees nobody
    // while the music of the burst-in still plays.
    QCOMPARE(run.saw("ナ、ナンだと"), heroine != 8);
    if (heroine == 8)
        QCOMPARE(run.at("センサー")->music, QStringLiteral("workfire.mid"));
    QVERIFY(run.saw("【社長】\r\n「うむ、ご苦労だった"));
    QVERIFY(run.saw("【社長君３号】\r\n「ソシテ"));
    // Only a prefix as long as lastSpeaker is compared, so the speech after the tag is not
    // checked.
    QCOMPARE(run.snapshots.at(run.snapshots.size() - 2).text.left(lastSpeaker.size()), lastSpeaker);
    // The chapter's last recorded line is back in the office background.
    QCOMPARE(run.snapshots.last().background, QStringLiteral("jimusitu"));
}

// QTEST_MAIN supplies main, creating the application object and running every private slot in
// turn.
QTEST_MAIN(StoryTest)
#include "tst_story.moc"
