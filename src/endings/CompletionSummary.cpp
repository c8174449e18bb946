/*
 * Shows the completion summary in a loop: each pass waits until OK is pressed or a replay is
 * requested; a replay plays the chosen heroine's verdict and epilogue, then shows the summary
 * again. OK leaves the loop and unloads the summary.
 */
#include "endings/CompletionSummary.h"

#include "endings/EndMSG.h"
#include "endings/Endings.h"
#include "platform/Pacing.h"
#include "scenario/Chapters.h"
#include "ui/StoryWindows.h"

namespace QVN {

EndingReplay gameEndingReplay() {
    return {&PlayChapterVerdict, &PlayEpilogue};
}

void ShowCompletionSummary(const EndingReplay& replay) {
    for (;;) {
        ui::unloadStoryWindows();
        EndMSG& summary = SharedForm<EndMSG>::get();
        summary.show();
        // Both flags are cleared before the wait, so an earlier press or request cannot end it at
        // once.
        MessageAdvanced = kFalse;
        summary.ReplayHeroine = 0;
        platform::waitUntil(
            [&summary] { return MessageAdvanced != kFalse || summary.ReplayHeroine != 0; });
        // When both are set in the same wait, OK wins and no replay plays.
        if (MessageAdvanced != kFalse)
            break;
        // Hidden, not unloaded: the marks and the progress line stay as they were.
        summary.hide();
        // The replayed verdict and epilogue take their heroine from EndingHeroine.
        EndingHeroine = summary.ReplayHeroine;
        replay.PlayChapterVerdict();
        replay.PlayEpilogue();
    }
    SharedForm<EndMSG>::Unload();
}

void ShowCompletionSummary() {
    ShowCompletionSummary(gameEndingReplay());
}

} // namespace QVN
