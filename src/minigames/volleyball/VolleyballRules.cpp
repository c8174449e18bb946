/*
 * The rooftop game's rules. The hand moves along a track clamped to 0 to 7000. The ball's and
 * hand's x positions decide which colleague a toss reaches. A Rally chooses each receiver and
 * counts good tosses in a row.
 */
#include "minigames/volleyball/VolleyballRules.h"

#include "platform/Random.h"

#include <algorithm>

namespace volleyball {
namespace {

constexpr int kHandStep = 200;
constexpr int kHandMin = 0;
constexpr int kHandMax = 7000;

} // namespace

int movedHand(int handX, HandMove move) {
    switch (move) {
    case HandMove::Right:
        return std::min(handX + kHandStep, kHandMax);
    case HandMove::Left:
        return std::max(handX - kHandStep, kHandMin);
    case HandMove::Still:
        break;
    }
    return handX;
}

std::optional<int> tossTarget(int ballX, int handX) {
    // The zones are measured from the hand's left edge. With the hand at 3500, a ball at 2501 to
    // 3699 goes to colleague 1, 3700 to 4299 to colleague 2, and 4300 to 5499 to colleague 3.
    if (ballX > handX - 1000 && ballX < handX + 200)
        return 1;
    if (ballX >= handX + 200 && ballX < handX + 800)
        return 2;
    if (ballX >= handX + 800 && ballX < handX + 2000)
        return 3;
    return std::nullopt;
}

int Rally::passBall() {
    int receiver = m_nextTarget;
    if (m_holder != kNobody && m_holder != kPlayer) {
        do {
            // If randomBelow(5) gives 0 to 4 evenly, both 0 and 4 map to the player. With the
            // holder's own value redrawn, the player wins 2 of the 4 remaining outcomes.
            receiver = platform::randomBelow(5) % 4;
        } while (receiver == m_holder);
    }
    m_previousHolder = m_holder;
    m_holder = receiver;
    return receiver;
}

void Rally::toss(int target) {
    m_nextTarget = target;
    // m_previousHolder is the one who has just passed to the player, so tossing straight back to
    // them costs a point.
    if (target == m_previousHolder)
        m_count = std::max(m_count - 1, 0);
    else
        ++m_count;
}

void Rally::miss() {
    m_holder = kPlayer;
    m_count = 0;
    // The next receiver is the player, the left colleague or the centre colleague.
    m_nextTarget = platform::randomBelow(3);
}

} // namespace volleyball
