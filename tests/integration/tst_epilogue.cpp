/*
 * Plays the epilogue against a ScriptedPlayer and checks what it leaves: the music played, the
 * lines shown, the stored FormSize, and which windows are loaded or visible.
 * writeClosingScenePictures supplies the pictures both tests need. addEndingMoves is called after
 * each test's own handler has been added. The first test checks the closing scene for two
 * heroines; the second clicks through the completion summary once and checks that the ending just
 * seen is shown again.
 */
#include "endings/EndMSG.h"
#include "endings/Endings.h"
#include "endings/QVNEnd.h"
#include "platform/Screen.h"
#include "state/SettingsKeys.h"
#include "support/DataDirectory.h"
#include "support/EndingMoves.h"
#include "support/FakeAudioEngine.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/ClickableLabel.h"
#include "ui/ImageControl.h"
#include "ui/MainMessage.h"
#include "ui/MainPicture.h"
#include "ui/StoryWindows.h"

#include <QtTest>

namespace {

// This is the size of the theend picture in pixels; it is also used to work out where the closing
// scene should place that picture.
constexpr int kTheEndWidth = 200;
constexpr int kTheEndHeight = 60;

// The pictures the closing scene needs.
void writeClosingScenePictures(const DataDirectory& data) {
    data.picture("theend", kTheEndWidth, kTheEndHeight);
    for (const char* key : {"last_naho", "last_kona", "jimusitu"})
        data.picture(key, 480, 360);
}

} // namespace

class EpilogueTest : public QObject {
    Q_OBJECT
private slots:
    void closingSceneFollowsTheRoll_data();
    void closingSceneFollowsTheRoll();
    void summaryReplaysTheEndingJustSeen();
};

// Each row pairs a heroine number with the background, the company name the lines must mention,
// and the FormSize expected after the epilogue, starting from the 625 the test stores.
void EpilogueTest::closingSceneFollowsTheRoll_data() {
    QTest::addColumn<int>("heroine");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("formSizeAfter");
    QTest::newRow("labour section names the new company") << 5 << "last_naho"
                                                          << "ヤマテ人材開発"
                                                          << "641";
    QTest::newRow("partner names the old company") << 8 << "last_kona"
                                                   << "旧東洋工業"
                                                   << "753";
}

void EpilogueTest::closingSceneFollowsTheRoll() {
    QFETCH(int, heroine);
    QFETCH(QString, background);
    QFETCH(QString, named);
    QFETCH(QString, formSizeAfter);
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    DataDirectory data;
    writeClosingScenePictures(data);
    QVN::writeKey(QVN::Key::FormSize, "625");
    QVN::writeKey(QVN::Key::NewCompany, "ヤマテ人材開発");
    QVN::writeKey(QVN::Key::OldCompany, "旧東洋工業");
    QVN::PlayerFamilyName = "山田";
    QVN::EndingHeroine = static_cast<QVN::Int16>(heroine);
    MainPicture& stage = SharedForm<MainPicture>::get();
    stage.setPicture("jimusitu");
    stage.show();
    bool storyHiddenDuringRoll = false;
    ScriptedPlayer player;
    // This handler only observes. Each time it runs while the QVNEnd window is shown, it records
    // whether the stage and the message window are both hidden, so the flag holds the last such
    // observation.
    player.addHandler([&] {
        if (SharedForm<QVNEnd>::isLoaded() && SharedForm<QVNEnd>::get().isVisible())
            storyHiddenDuringRoll =
                !stage.isVisible() && !SharedForm<MainMessage>::get().isVisible();
        return false;
    });
    addEndingMoves(player);

    QVN::PlayEpilogue();

    QVERIFY(storyHiddenDuringRoll);
    QCOMPARE(audio.midiPlayed, (QStringList{"tensi.mid", "llwork4.mid"}));
    QCOMPARE(player.lines.size(), 4);
    QVERIFY2(player.lines.join("").contains(named), qPrintable(player.lines.join("\n")));
    QCOMPARE(QVN::readKey(QVN::Key::FormSize), formSizeAfter);
    QCOMPARE(stage.pictureKey(), background);
    QVERIFY(stage.isVisible() && SharedForm<MainMessage>::get().isVisible());
    const MainMessage& message = SharedForm<MainMessage>::get();
    QCOMPARE(message.Label1->text(), QStringLiteral("おしまい。"));
    QCOMPARE(message.Label2->text(), QString());
    const ImageControl& theEnd = *stage.Face[0];
    QCOMPARE(theEnd.pictureKey(), QStringLiteral("theend"));
    QVERIFY(theEnd.isVisible());
    // The end picture is centred across the stage with its bottom held at 4100 twips, taking pixel
    // sizes times 15 as twips. For a 640-pixel stage that gives x = (640 − 200) × 15 / 2 = 3300
    // and y = 4100 − 900 = 3200 twips before conversion.
    QCOMPARE(theEnd.pos(), QPoint(platform::twipsToPixels((stage.width() - kTheEndWidth) * 15 / 2),
                                  platform::twipsToPixels(4100 - kTheEndHeight * 15)));
    ui::unloadStoryWindows();
}

void EpilogueTest::summaryReplaysTheEndingJustSeen() {
    TestEnvironment environment;
    FakeAudioEngine::install();
    DataDirectory data;
    writeClosingScenePictures(data);
    QVN::EndingHeroine = 3;
    int summariesShown = 0;
    QString progressShown;
    ScriptedPlayer player;
    // On the first summary the handler notes the progress text, clears EndingHeroine and
    // ctrl-clicks the third image. Later summaries are left alone so the run can finish.
    player.addHandler([&] {
        if (!SharedForm<EndMSG>::isLoaded() || !SharedForm<EndMSG>::get().isVisible())
            return false;
        EndMSG& summary = SharedForm<EndMSG>::get();
        if (++summariesShown > 1)
            return false;
        progressShown = summary.Label2.text();
        QVN::EndingHeroine = 0;
        QTest::mouseClick(&summary.Image1[2], Qt::LeftButton, Qt::ControlModifier);
        return true;
    });
    addEndingMoves(player);

    QVN::PlayEpilogue();
    QVN::ShowCompletionSummary();

    QCOMPARE(summariesShown, 2);
    QCOMPARE(progressShown, QStringLiteral("12% (あと7人)"));
    // EndingHeroine was cleared before the click, so a value of 3 here shows the summary code set
    // it back to the ending just seen.
    QCOMPARE(QVN::EndingHeroine, QVN::Int16(3));
    const QString firstClosingLine = player.lines.value(0);
    QVERIFY(firstClosingLine.contains("真琴"));
    // The first closing line appears twice: once from the epilogue and once from the replay the
    // click started.
    QCOMPARE(player.lines.count(firstClosingLine), 2);
    QCOMPARE(QVN::readKey(QVN::Key::FormSize), QStringLiteral("628"));
    QVERIFY(!SharedForm<MainPicture>::isLoaded() && !SharedForm<EndMSG>::isLoaded());
}

QTEST_MAIN(EpilogueTest)
#include "tst_epilogue.moc"
