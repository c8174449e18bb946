#pragma once

#include "Figure.h"

// Who is who: the eight heroines by their heroine numbers, and the men of the office.
namespace art {

enum class Member {
    Shiho = 1, // personnel section
    Sumire,    // property section
    Mako,      // accounting section
    Coco,      // reception
    Naho,      // labour section
    Shio,      // education section
    Hojo,      // the president's secretary
    Kona,      // the partner, a new graduate
    Player,
    Boss,
};

const Look& lookOf(Member member);

// A pose of the member in her office clothes, placed by her mouth.
Pose atWork(Member member, QPointF mouth, double head, Expression expression = Expression::Smile);

} // namespace art
