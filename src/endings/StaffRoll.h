#pragma once

#include <QString>

// The staff roll that opens the epilogue, to the ending song.
namespace QVN {

// "ROLL.p42" from the working directory, each line followed by a line break; a missing file
// gives an empty roll.
QString staffRollText();

// Shows the roll window and returns once the sheet has scrolled away (or the window was closed)
// and the song has ended. The window is unloaded on return.
void playStaffRoll();

} // namespace QVN
