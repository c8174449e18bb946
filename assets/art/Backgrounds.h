#pragma once

#include "Cast.h"

#include <QImage>

// The scenes of the story, each 480 x 360 pixels.
namespace art {

constexpr int kSceneWidth = 480;
constexpr int kSceneHeight = 360;

QImage letter();
QImage office();
QImage rooftopWide();
QImage rooftopNear();
// The kitchenette with the partner and the labour-section heroine standing in it.
QImage kitchenette(const Pose& partner, const Pose& naho);
QImage vendingCorner();
QImage bar();
// The classroom with the instructor at the whiteboard.
QImage classroomFront(const Pose& instructor);
QImage classroomBack();
QImage nightView();
QImage presidentsRoom();
// The closing scene of a heroine's ending, with her in it.
QImage epilogue(Member heroine);
QImage karaokeRoom();
QImage partyRoom();

} // namespace art
