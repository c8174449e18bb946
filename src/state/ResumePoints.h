#pragma once

#include "state/GameState.h"

#include <QString>
#include <optional>

// Where play resumes: the codes the save prompt writes and the start-up reads, in one table so
// that the two sides always agree.
namespace QVN {

// The chapter a resume code starts at; anything unknown plays from the beginning.
enum class ResumeAt { Joining, Rooftop, FirstBigJob, TeaBreak, Middle, DirectorJob, NightOut };

struct ResumePoint {
    QString code;       // what FormColor holds
    QString scene;      // the save point that writes it
    ResumeAt chapter;   // where play goes on
    Int16 routeBranch;  // 1 or 2 for the two middle chapters, 0 elsewhere
    int candidatesKept; // how many candidate heroines are decided by then (0 to 2)
};

// The point a save scene stores on the route taken; none for an unknown scene, or for the
// middle chapter's save before a route is decided.
std::optional<ResumePoint> resumePointForScene(const QString& scene, Int16 routeBranch);
// The point a stored resume code names; none for anything else.
std::optional<ResumePoint> resumePointForCode(const QString& code);

} // namespace QVN
