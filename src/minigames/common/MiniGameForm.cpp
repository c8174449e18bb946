#include "minigames/common/MiniGameForm.h"

#include "sound/TR_Midi.h"
#include "ui/Colours.h"
#include "ui/GameFont.h"

#include <QLabel>

void MiniGameForm::Form_QueryUnload(bool& /*cancel*/) {
    endOnPlayerClose();
}

namespace minigames {

void styleRulesLabel(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text would otherwise touch the edge of its coloured box.
    label.setMargin(4);
    ui::setColours(label, QColor(192, 255, 255), Qt::black);
    label.setFont(ui::gameFont(14.25));
    label.hide();
}

void showRules(QLabel& label, const QStringList& lines) {
    label.setText(lines.join(QStringLiteral("\r\n")));
    label.show();
    label.raise();
}

void playFanfareToTheEnd() {
    // The real fanfare lasts under four seconds.
    constexpr int kFanfareCeilingMs = 30000;
    TR_Midi::CloseMidi();
    TR_Midi::PlayMidi(QStringLiteral("wgfanf.mid"));
    TR_Midi::waitForMidiEnd(kFanfareCeilingMs);
}

} // namespace minigames
