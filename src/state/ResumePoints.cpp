/*
 * Holds the fixed table of resume points and looks entries up either by save scene and route or by
 * stored code. Each lookup returns a copy of the first entry, in table order, that matches.
 */
#include "state/ResumePoints.h"

#include <algorithm>
#include <array>

namespace QVN {
namespace {

// Scene3 appears twice, once for each route branch. A routeBranch of 0 in an entry means that
// entry fits any branch.
const std::array<ResumePoint, 7> kResumePoints{{
    {QStringLiteral("100"), QStringLiteral("Scene0"), ResumeAt::Rooftop, 0, 0},
    {QStringLiteral("101"), QStringLiteral("Scene1"), ResumeAt::FirstBigJob, 0, 1},
    {QStringLiteral("102"), QStringLiteral("Scene2"), ResumeAt::TeaBreak, 0, 1},
    {QStringLiteral("113"), QStringLiteral("Scene3"), ResumeAt::Middle, 1, 1},
    {QStringLiteral("123"), QStringLiteral("Scene3"), ResumeAt::Middle, 2, 1},
    {QStringLiteral("104"), QStringLiteral("Scene4"), ResumeAt::DirectorJob, 0, 2},
    {QStringLiteral("105"), QStringLiteral("Scene5"), ResumeAt::NightOut, 0, 2},
}};

template <typename Matches> std::optional<ResumePoint> findPoint(Matches matches) {
    const auto found = std::find_if(kResumePoints.begin(), kResumePoints.end(), matches);
    if (found == kResumePoints.end())
        return std::nullopt;
    return *found;
}

} // namespace

std::optional<ResumePoint> resumePointForScene(const QString& scene, Int16 routeBranch) {
    return findPoint([&](const ResumePoint& point) {
        // Example: Scene3 with branch 2 skips the branch-1 entry and yields code "123". Scene3
        // with branch 0 matches neither entry and yields none.
        return point.scene == scene && (point.routeBranch == 0 || point.routeBranch == routeBranch);
    });
}

std::optional<ResumePoint> resumePointForCode(const QString& code) {
    return findPoint([&](const ResumePoint& point) { return point.code == code; });
}

} // namespace QVN
