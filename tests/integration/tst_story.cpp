#include "core/GameState.h"
#include "core/SettingsKeys.h"
#include "scenario/Chapters.h"
#include "scenario/Heroines.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "support/VolleyballPlayer.h"
#include "ui/ClickableLabel.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"

#include <QtTest>
#include <array>
#include <optional>

using QVN::Int16;

namespace {

struct Sprite {
    QString picture;
    bool visible = false;
    QPoint twips;
};

// What the stage looked like while a line waited for the player.
struct Snapshot {
    QString text;
    QString background;
    std::array<Sprite, 3> face;
    QString music;
};

// Plays a chapter with the scripted player, remembering the stage at every line.
class StoryRun {
public:
    StoryRun() : audio(FakeAudioEngine::install()) {
        QVN::PlayerFamilyName = QStringLiteral("山田");
        QVN::PlayerGivenName = QStringLiteral("太郎");
        player.addHandler([this] { return record(); });
    }

    // The stage at the first line whose text contains the fragment.
    std::optional<Snapshot> at(const QString& fragment) const {
        for (const Snapshot& snapshot : snapshots) {
            if (snapshot.text.contains(fragment))
                return snapshot;
        }
        return std::nullopt;
    }

    bool saw(const QString& fragment) const { return at(fragment).has_value(); }

    FakeAudioEngine& audio;
    ScriptedPlayer player;
    VolleyballPlayer volleyball{audio, VolleyballPlayer::Aim::GoodTosses};
    QList<Snapshot> snapshots;

private:
    bool record() {
        if (!SharedForm<MainMessage>::IsLoaded() || !SharedForm<MainPicture>::IsLoaded())
            return false;
        const MainMessage& message = SharedForm<MainMessage>::get();
        if (message.waiting() != MainMessage::Waiting::Line)
            return false;
        const QString text = message.Label1->text();
        if (!snapshots.isEmpty() && snapshots.last().text == text)
            return false;
        const MainPicture& stage = SharedForm<MainPicture>::get();
        Snapshot snapshot{text, stage.pictureKey(), {}, QVN::CurrentMidi};
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const ImageControl& face = *stage.Face[slot];
            snapshot.face[slot] = {face.pictureKey(), face.isVisibleTo(&stage),
                                   QPoint(face.leftTwips(), face.topTwips())};
        }
        snapshots << snapshot;
        return false;
    }
};

} // namespace

class StoryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_environment.emplace(); }
    void cleanup() {
        SharedForm<MainMessage>::Unload();
        SharedForm<MainPicture>::Unload();
        m_environment.reset();
    }

    void finalChoiceCaptionsNameTheTwoCandidates_data();
    void finalChoiceCaptionsNameTheTwoCandidates();
    void joiningPlaysFromTheLetterToThePromotion_data();
    void joiningPlaysFromTheLetterToThePromotion();
    void rooftopAnswerPicksTheFirstCandidate_data();
    void rooftopAnswerPicksTheFirstCandidate();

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
    const std::array<Int16, 4> candidates{0, static_cast<Int16>(rooftop),
                                          static_cast<Int16>(middle), 0};
    const QVN::FinalChoiceCaptions captions = QVN::FinalChoiceCaptionsFor(candidates);
    QCOMPARE(captions.rooftop, first);
    QCOMPARE(captions.middle, second);
    QCOMPARE(captions.partner, QStringLiteral("ちょっと恥ずかしいけど…小夏ちゃんがタイプなんだ。"));
}

void StoryTest::joiningPlaysFromTheLetterToThePromotion_data() {
    QTest::addColumn<QString>("oldCompany");
    QTest::addColumn<QString>("newCompany");
    QTest::addColumn<QString>("letter");
    QTest::newRow("names typed") << "旧田商事"
                                 << "新星産業"
                                 << "今の勤め先旧田商事で";
    QTest::newRow("names left empty") << ""
                                      << ""
                                      << "今の勤め先で";
}

void StoryTest::joiningPlaysFromTheLetterToThePromotion() {
    QFETCH(QString, oldCompany);
    QFETCH(QString, newCompany);
    QFETCH(QString, letter);
    QVN::WriteKey(QVN::Key::OldCompany, oldCompany);
    QVN::WriteKey(QVN::Key::NewCompany, newCompany);
    StoryRun run;

    QVN::PlayChapterJoining();

    const std::optional<Snapshot> first = run.at(letter);
    QVERIFY(first);
    QCOMPARE(run.snapshots.first().text, first->text);
    QCOMPARE(first->background, QStringLiteral("tegami"));
    QCOMPARE(first->music, QStringLiteral("Yuutu.mid"));
    QVERIFY(run.saw("差出人は" + newCompany + "人事部"));
    const std::optional<Snapshot> greeting = run.at("山田さんですか");
    QVERIFY(greeting);
    QVERIFY(greeting->text.startsWith(QStringLiteral("【小夏】")));
    QCOMPARE(greeting->background, QStringLiteral("jimusitu"));
    QCOMPARE(greeting->music, QStringLiteral("LLWork2.mid"));
    QCOMPARE(greeting->face[0].picture, QStringLiteral("kona_1"));
    QCOMPARE(greeting->face[1].picture, QStringLiteral("kona_1b"));
    QVERIFY(run.saw("【太郎】\r\n「今日からお世話になります、山田太郎です。"));
    QVERIFY(run.saw("山田くんって呼ぶね"));
    QVERIFY(run.snapshots.last().text.contains(QStringLiteral("好きにしてくれ")));
    QCOMPARE(QVN::ReadKey(QVN::Key::SceneID), QStringLiteral("1"));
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

    QVN::PlayChapterRooftop();

    QCOMPARE(QVN::CandidateHeroine[1], static_cast<Int16>(candidate));
    QCOMPARE(run.player.choicesMade, QStringList{answer});
    const std::optional<Snapshot> afterTheGame = run.at(heroineLine);
    QVERIFY(afterTheGame);
    QCOMPARE(afterTheGame->background, QStringLiteral("okujo2"));
    QCOMPARE(afterTheGame->face[0].picture, body);
    QCOMPARE(afterTheGame->face[0].twips, bodyAt);
    QVERIFY(afterTheGame->face[0].visible);
    QCOMPARE(afterTheGame->music, QStringLiteral("OsigotoMae.mid"));
    QVERIFY(run.saw(nickname));
    QCOMPARE(QVN::ReadKey(QVN::Key::SceneID), QStringLiteral("1"));
}

QTEST_MAIN(StoryTest)
#include "tst_story.moc"
