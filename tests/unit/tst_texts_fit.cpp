/*
 * Checks that one-line captions on the game's forms fit their controls in the control's font, and
 * that the summary's progress label does not overlap its frame. Each data row holds a function
 * that opens a shared form and sets any text that varies. The test calls that function after
 * TestEnvironment is made, then clippedCaptions measures every label and button in the form. The
 * form is hidden after each row.
 */
#include "core/GOverform.h"
#include "endings/EndMSG.h"
#include "endings/SummaryTexts.h"
#include "minigames/volleyball/VBallGame.h"
#include "settings/SaveForm.h"
#include "settings/SetProp.h"
#include "support/FakeAudioEngine.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>
#include <functional>

namespace {

// What of a one-line caption does not fit its control, as "control: text".
QStringList clippedCaptions(const QWidget& window) {
    QStringList clipped;
    const auto check = [&clipped](const QWidget& control, const QString& text, QRect room) {
        // Empty and multi-line text is skipped, so only single-line captions are measured.
        if (text.isEmpty() || text.contains(QLatin1Char('\n')))
            return;
        const QFontMetrics metrics(control.font());
        // A caption is clipped when its width or the font's line height is larger than the room
        // given for it.
        if (metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height())
            clipped << control.metaObject()->className() + QStringLiteral(": ") + text;
    };
    // Word-wrapped labels and labels that show a pixmap are left out. Labels are measured against
    // contentsRect, which leaves out their frame and margins.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap() && label->pixmap().isNull())
            check(*label, label->text(), label->contentsRect());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(*button, button->text(), button->rect().adjusted(4, 2, -4, -2));
    return clipped;
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void summaryProgressSitsAboveItsFrame();
};

void TextsFitTest::captionsFitTheirControls_data() {
    QTest::addColumn<std::function<QWidget&()>>("open");
    QTest::newRow("game over") << std::function<QWidget&()>(
        []() -> QWidget& { return SharedForm<GOverform>::get(); });
    QTest::newRow("summary, one of eight") << std::function<QWidget&()>([]() -> QWidget& {
        EndMSG& summary = SharedForm<EndMSG>::get();
        // Progress text for one ending out of eight, as the row name says.
        summary.Label2.setText(QVN::summaryProgress(1));
        return summary;
    });
    QTest::newRow("volleyball at ten") << std::function<QWidget&()>([]() -> QWidget& {
        VBallGame& game = SharedForm<VBallGame>::get();
        // The count set to 10, as the row name says.
        game.showCount(10);
        return game;
    });
    QTest::newRow("save prompt") << std::function<QWidget&()>(
        []() -> QWidget& { return SharedForm<SaveForm>::get(); });
    QTest::newRow("settings") << std::function<QWidget&()>(
        []() -> QWidget& { return SharedForm<SetProp>::get(); });
}

void TextsFitTest::captionsFitTheirControls() {
    QFETCH(std::function<QWidget&()>, open);
    TestEnvironment environment;
    FakeAudioEngine::install();
    QWidget& window = open();
    const QStringList clipped = clippedCaptions(window);
    // On failure, the message lists every clipped caption as "class: text".
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    window.hide();
}

void TextsFitTest::summaryProgressSitsAboveItsFrame() {
    TestEnvironment environment;
    const EndMSG& summary = SharedForm<EndMSG>::get();
    // Compares geometries in the form's own coordinates; any overlap fails.
    QVERIFY(!summary.Label2.geometry().intersects(summary.Shape1.geometry()));
}

QTEST_MAIN(TextsFitTest)
#include "tst_texts_fit.moc"
