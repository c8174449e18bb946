#pragma once

// The nine chapters of the story, each a straight script that returns when it is over.
namespace QVN {

void PlayChapterJoining();
void PlayChapterRooftop();
void PlayChapterFirstBigJob();
void PlayChapterTeaBreak();
void PlayChapterKaraokeNight();
void PlayChapterTrainingDay();
void PlayChapterDirectorJob();
void PlayChapterNightOut();
void PlayChapterVerdict();

} // namespace QVN
