#pragma once

// The completion summary and the replay of a cleared ending from it.
namespace QVN {

// What a replay plays before the summary shows again.
struct EndingReplay {
    void (*PlayChapterVerdict)();
    void (*PlayEpilogue)();
};

// The game's own: the verdict chapter and the epilogue.
EndingReplay gameEndingReplay();

// Shows the summary until its OK is pressed. A Ctrl+click on a cleared portrait hides it,
// plays that heroine's verdict and epilogue, and shows it again, as it was.
void ShowCompletionSummary(const EndingReplay& replay);

} // namespace QVN
