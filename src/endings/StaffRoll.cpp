#include "endings/StaffRoll.h"

#include "endings/QVNEnd.h"
#include "platform/Pacing.h"
#include "sound/TR_Midi.h"
#include "ui/Placement.h"

namespace QVN {
namespace {

// The ending song runs about as long as the roll; however long a damaged file claims to be,
// the epilogue goes on after this.
constexpr int kSongCeilingMs = 5 * 60 * 1000;

} // namespace

void playStaffRoll() {
    QVNEnd& roll = SharedForm<QVNEnd>::get();
    CentreWindow(roll);
    MessageAdvanced = kFalse;
    TR_Midi::PlayMidi(QStringLiteral("tensi.mid"));
    roll.prepareRoll(staffRollText());
    roll.show();
    platform::waitUntil([&roll] {
        const bool rolling = !roll.rollScrolledAway() && MessageAdvanced == kFalse;
        return !rolling && !TR_Midi::midiPlayingWithin(kSongCeilingMs);
    });
    roll.stopRoll();
    SharedForm<QVNEnd>::Unload();
}

} // namespace QVN
