#pragma once

#include "state/GameState.h"

// Start-up: the launch handshake, the settings window and the chapters in order.
namespace QVN {

// The procedures the story runs, in one table so that tests can record the order of calls.
struct StoryProcedures {
    void (*ShowSettings)();
    void (*PlayChapterJoining)();
    void (*PlayChapterRooftop)();
    void (*PlayChapterFirstBigJob)();
    void (*PlayChapterTeaBreak)();
    void (*PlayChapterKaraokeNight)();
    void (*PlayChapterTrainingDay)();
    void (*PlayChapterDirectorJob)();
    void (*PlayChapterNightOut)();
    void (*PlayChapterVerdict)();
    void (*PlayEpilogue)();
    void (*ShowCompletionSummary)();
};

StoryProcedures gameStory();

// Checks NXTCHK against the launch token (exactly, case-sensitively) and deletes it when it
// matches. When it does not, shows the start-up error box and returns false, writing nothing;
// when it is missing because the store file cannot be used, says that instead.
bool acceptLaunchHandshake();

// From the settings window to the completion summary: settings, music off, the chapters from
// the resume point in SavedScene, epilogue and summary.
void playStory(const StoryProcedures& story);

// The entry point of the main executable; ends the program on every path.
[[noreturn]] void Main();

} // namespace QVN
