/*
 * Checks the completion summary window, EndMSG, which reads the seen endings from the FormSize
 * setting. The data rows check which portraits get a picture, the progress label, and whether the
 * present button is enabled. The other tests drive ShowCompletionSummary, which waits in an event
 * loop, so their clicks are queued beforehand through playSteps. kRecordingReplay stands in for
 * the ending replay and logs each verdict and epilogue into calls. A player close is expected to
 * end the program with the music stopped.
 */
#include "endings/CompletionSummary.h"
#include "endings/EndMSG.h"
#include "endings/SummaryTexts.h"
#include "platform/ProgramEnd.h"
#include "sound/TR_Midi.h"
#include "state/SettingsKeys.h"
#include "support/FakeAudioEngine.h"
#include "support/MessageBoxes.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>
#include <functional>

namespace {

QStringList calls;

void recordVerdict() {
    calls << QStringLiteral("Verdict %1").arg(QVN::EndingHeroine);
    // On failure, QVERIFY2 in this void helper only returns from the helper. The check is that a
    // replay hides the summary without unloading it.
    QVERIFY2(SharedForm<EndMSG>::isLoaded() && !SharedForm<EndMSG>::get().isVisible(),
             "the summary stays loaded but hidden during a replay");
}

void recordEpilogue() {
    calls << QStringLiteral("Epilogue");
}

const QVN::EndingReplay kRecordingReplay{&recordVerdict, &recordEpilogue};

// Runs the steps one after another from the event loop while the summary waits.
void playSteps(std::vector<std::function<void()>> steps) {
    // Shared so that every copy of the timer lambda pops from one queue. The parentless timer runs
    // one step per 5 ms tick and deletes itself with deleteLater once the queue is empty.
    auto remaining = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, remaining] {
        if (remaining->empty()) {
            timer->deleteLater();
            return;
        }
        // Copied out before erase destroys the stored function, so a step that runs a nested event
        // loop already sees the queue advanced.
        const auto step = remaining->front();
        remaining->erase(remaining->begin());
        step();
    });
    timer->start(5);
}

EndMSG& summary() {
    return SharedForm<EndMSG>::get();
}

void ctrlClickPortrait(int index) {
    QTest::mouseClick(&summary().Image1[static_cast<std::size_t>(index)], Qt::LeftButton,
                      Qt::ControlModifier);
}

void pressOk() {
    summary().Command1.click();
}

} // namespace

class CompletionSummaryTest : public QObject {
    Q_OBJECT
private slots:
    void portraitsAndProgressFollowTheSeenEndings_data();
    void portraitsAndProgressFollowTheSeenEndings();
    void okReturnsAndBoxesShowTheirTexts();
    void ctrlClickOnAClearedPortraitReplaysItsEnding();
    void playerCloseEndsTheProgram();
};

void CompletionSummaryTest::portraitsAndProgressFollowTheSeenEndings_data() {
    QTest::addColumn<QString>("formSize");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<bool>("present");
    // Progress is the seen share of eight with the fraction dropped, then how many remain: 1 gives
    // 12%, 3 give 37%, 5 give 62% (62.5 cut), and 8 give 100% and enable the present button.
    QTest::newRow("one") << "625" << QList<int>{0} << "12% (あと7人)" << false;
    QTest::newRow("three") << "676" << QList<int>{2, 4, 5} << "37% (あと5人)" << false;
    QTest::newRow("five, fraction dropped")
        << "655" << QList<int>{0, 1, 2, 3, 4} << "62% (あと3人)" << false;
    QTest::newRow("all eight") << "879" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << "100% (あと0人)"
                               << true;
    // Damaged stores: below the base once read as every bit set; too large once overflowed.
    QTest::newRow("missing") << QString() << QList<int>{} << "0% (あと8人)" << false;
    QTest::newRow("below base") << "623" << QList<int>{} << "0% (あと8人)" << false;
    QTest::newRow("negative") << "-5" << QList<int>{} << "0% (あと8人)" << false;
    QTest::newRow("too large") << "99999999" << QList<int>{} << "0% (あと8人)" << false;
    QTest::newRow("stray high bits") << "1137" << QList<int>{0} << "12% (あと7人)" << false;
}

void CompletionSummaryTest::portraitsAndProgressFollowTheSeenEndings() {
    QFETCH(QString, formSize);
    QFETCH(QList<int>, shown);
    QFETCH(QString, progress);
    QFETCH(bool, present);
    TestEnvironment environment;
    if (!formSize.isNull())
        QVN::writeKey(QVN::Key::FormSize, formSize);
    EndMSG& window = summary();
    for (int i = 0; i < 8; ++i) {
        const bool hasPortrait = !window.Image1[static_cast<std::size_t>(i)].pixmap().isNull();
        QVERIFY2(hasPortrait == shown.contains(i), qPrintable(QString::number(i)));
    }
    QCOMPARE(window.Label2.text(), progress);
    QCOMPARE(window.Command3.isEnabled(), present);
    SharedForm<EndMSG>::Unload();
}

void CompletionSummaryTest::okReturnsAndBoxesShowTheirTexts() {
    TestEnvironment environment;
    MessageBoxAnswerer boxes;
    QVN::writeKey(QVN::Key::FormSize, "879");
    // Opens the hint box, then the present box, then presses OK; boxes records each box's caption
    // and text in order.
    playSteps({[] { summary().Command2.click(); }, [] { summary().Command3.click(); }, pressOk});
    QVN::ShowCompletionSummary(kRecordingReplay);
    QVERIFY(!SharedForm<EndMSG>::isLoaded());
    QCOMPARE(boxes.captions,
             (QStringList{"Quorvin ミニヒント", "Quorvin 全員クリアプレゼントについて"}));
    const QStringList hint = boxes.texts.value(0).split("\r\n");
    QCOMPARE(hint.size(), 11);
    QCOMPARE(hint.value(1), QString());
    QCOMPARE(hint.value(8),
             QStringLiteral("　最後のデータセーブ箇所は、「社長ステージ」の直前です。"));
    const QStringList present = boxes.texts.value(1).split("\r\n");
    QCOMPARE(present.size(), 9);
    QCOMPARE(present.value(0), QStringLiteral("【全員クリアおめでとうございます！！】"));
    // A full-width space, then six kana between U+3041 and U+30FF followed by three digits inside
    // corner brackets, with nothing else on the line.
    const QRegularExpression keywordLine(
        QStringLiteral("^　「[\\x{3041}-\\x{30FF}]{6}[0-9]{3}」$"));
    QVERIFY2(keywordLine.match(present.value(8)).hasMatch(), qPrintable(present.value(8)));
}

void CompletionSummaryTest::ctrlClickOnAClearedPortraitReplaysItsEnding() {
    TestEnvironment environment;
    calls.clear();
    QVN::writeKey(QVN::Key::FormSize, "636"); // heroines 3 and 4
    // A blank portrait and a click without Ctrl must not replay anything. Portrait 3 replays
    // heroine 4, and portrait 2 with the right button replays heroine 3, so EndingHeroine is the
    // index plus one. Between replays the summary is visible again with 2 of 8 seen, which gives
    // 25%.
    playSteps({
        [] { ctrlClickPortrait(0); }, // blank
        [] {
            QTest::mouseClick(&summary().Image1[2], Qt::LeftButton); // no Ctrl
        },
        [] { ctrlClickPortrait(3); },
        [] {
            QVERIFY(summary().isVisible());
            QCOMPARE(summary().Label2.text(), QStringLiteral("25% (あと6人)"));
            QTest::mouseClick(&summary().Image1[2], Qt::RightButton, Qt::ControlModifier);
        },
        pressOk,
    });
    QVN::ShowCompletionSummary(kRecordingReplay);
    QCOMPARE(calls, (QStringList{"Verdict 4", "Epilogue", "Verdict 3", "Epilogue"}));
}

void CompletionSummaryTest::playerCloseEndsTheProgram() {
    TestEnvironment environment;
    FakeAudioEngine& audio = FakeAudioEngine::install();
    TR_Midi::PlayMidi("llwork4.mid");
    EndMSG& window = summary();
    window.show();
    // A close by the player is expected to throw ProgramEnded out of close() and to stop the MIDI
    // started above.
    QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, window.close());
    QVERIFY(!audio.midiPlaying());
    SharedForm<EndMSG>::Unload();
}

QTEST_MAIN(CompletionSummaryTest)
#include "tst_completionsummary.moc"
