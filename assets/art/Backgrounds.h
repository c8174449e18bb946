#pragma once

#include "Cast.h"

#include <QImage>

// The scenes of the story, each 480 x 360 pixels.
namespace art {

constexpr int kSceneWidth = 480;
constexpr int kSceneHeight = 360;

QImage Letter();
QImage Office();
QImage RooftopWide();
QImage RooftopNear();
// The kitchenette with the partner and the labour-section heroine standing in it.
QImage Kitchenette(const Pose& partner, const Pose& naho);
QImage VendingCorner();
QImage Bar();
// The classroom with the instructor at the whiteboard.
QImage ClassroomFront(const Pose& instructor);
QImage ClassroomBack();
QImage NightView();
QImage PresidentsRoom();
// The closing scene of a heroine's ending, with her in it.
QImage Epilogue(Member heroine);
QImage KaraokeRoom();
QImage PartyRoom();

} // namespace art
