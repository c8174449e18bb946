/*
 * Runs the main executable: it checks the launch handshake left in the settings store, then shows
 * the settings and plays the chapters from the saved resume point through the verdict, epilogue
 * and completion summary, and finally starts the launcher before ending the program. The chapter
 * procedures come through a StoryProcedures table, and the route branch read from the resume code
 * decides which middle chapter plays.
 */
#include "core/Main.h"

#include "endings/Endings.h"
#include "platform/Processes.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "scenario/Chapters.h"
#include "settings/Settings.h"
#include "settings/StoreNotices.h"
#include "sound/TR_Midi.h"
#include "state/ResumePoints.h"
#include "state/SettingsKeys.h"

#include <QMessageBox>

namespace QVN {
namespace {

// Where the saved resume code starts; the middle chapter's codes also say which route it was.
ResumeAt resumePoint(const QString& savedScene) {
    const std::optional<ResumePoint> point = resumePointForCode(savedScene);
    // An unknown or empty resume code starts the story from the first chapter.
    if (!point)
        return ResumeAt::Joining;
    // A zero branch leaves RouteBranch as it was, so only codes that name a route change it.
    if (point->routeBranch != 0)
        RouteBranch = point->routeBranch;
    return point->chapter;
}

void playMiddleChapter(const StoryProcedures& story) {
    // Any RouteBranch other than 1 or 2 plays no middle chapter and goes straight on.
    if (RouteBranch == 1)
        story.PlayChapterKaraokeNight();
    else if (RouteBranch == 2)
        story.PlayChapterTrainingDay();
}

void playChaptersFrom(ResumeAt start, const StoryProcedures& story) {
    // Every case falls through, so resuming at a chapter plays it and each later one; resuming at
    // TeaBreak, for example, plays the tea break, the middle chapter, the director job and the
    // night out, then the verdict. A value matching no case plays only the verdict.
    switch (start) {
    case ResumeAt::Joining:
        story.PlayChapterJoining();
        [[fallthrough]];
    case ResumeAt::Rooftop:
        story.PlayChapterRooftop();
        [[fallthrough]];
    case ResumeAt::FirstBigJob:
        story.PlayChapterFirstBigJob();
        [[fallthrough]];
    case ResumeAt::TeaBreak:
        story.PlayChapterTeaBreak();
        [[fallthrough]];
    case ResumeAt::Middle:
        playMiddleChapter(story);
        [[fallthrough]];
    case ResumeAt::DirectorJob:
        story.PlayChapterDirectorJob();
        [[fallthrough]];
    case ResumeAt::NightOut:
        story.PlayChapterNightOut();
    }
    story.PlayChapterVerdict();
}

void showStartUpError() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvin起動エラー"),
                    QStringLiteral("Quorvinの起動方法に誤りがあります。正規の方法で起動しなおして"
                                   "ください。\r\n(QVN.EXEを起動する必要があります。)"),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

StoryProcedures gameStory() {
    return {&ShowSettings,           &PlayChapterJoining,     &PlayChapterRooftop,
            &PlayChapterFirstBigJob, &PlayChapterTeaBreak,    &PlayChapterKaraokeNight,
            &PlayChapterTrainingDay, &PlayChapterDirectorJob, &PlayChapterNightOut,
            &PlayChapterVerdict,     &PlayEpilogue,           &ShowCompletionSummary};
}

bool acceptLaunchHandshake() {
    const QString token = readKey(Key::NXTCHK);
    if (token != LaunchToken) {
        // A store the launcher could not write looks like a missing handshake; say what it is.
        const platform::StoreProblem problem = platform::checkSettingsFile(kSettingsApp);
        // Only an empty token together with an unusable store is reported as a store problem; a
        // wrong non-empty token always gets the start-up error.
        if (token.isEmpty() && problem != platform::StoreProblem::None)
            tellStoreProblem(nullptr, problem, QStringLiteral("ゲームを始められません。"));
        else
            showStartUpError();
        return false;
    }
    tellDamagedStore(nullptr);
    // The matched handshake is removed at once, so the same token cannot start a second copy.
    deleteKey(Key::NXTCHK);
    saveSettingsOrTell(QStringLiteral("このまま遊べますが、ゲームの記録は保存できません。"));
    return true;
}

void playStory(const StoryProcedures& story) {
    story.ShowSettings();
    TR_Midi::CloseMidi();
    EndingHeroine = 0;
    playChaptersFrom(resumePoint(SavedScene), story);
    story.PlayEpilogue();
    story.ShowCompletionSummary();
}

void Main() {
    platform::randomize();
    if (acceptLaunchHandshake()) {
        playStory(gameStory());
        TR_Midi::CloseMidi();
        // The launcher starts only after the story returns; a refused handshake goes straight to
        // the end.
        platform::startGameExecutable(QString::fromLatin1(platform::kLauncherName));
    }
    platform::endProgram();
}

} // namespace QVN
