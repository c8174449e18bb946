#pragma once

#include <optional>

// The rules of the rooftop ball game, apart from its window. Units are twips, y grows
// downwards, and a ball's or the hand's x is its left edge.
namespace volleyball {

inline constexpr int kPlayer = 0;
inline constexpr int kNobody = -1;
inline constexpr int kGoodTossesToWin = 10;

enum class HandMove { Still = 0, Right = 1, Left = 2 };

// The hand after one 50 ms tick: 200 twips in the direction held, kept within 0 to 7000.
int movedHand(int handX, HandMove move);

// The colleague (1 left, 2 centre, 3 right) the player tosses to when the ball at ballX meets
// the hand at handX; nothing when the hand misses it.
std::optional<int> tossTarget(int ballX, int handX);

// Who holds the ball and how many good tosses the player has made in a row.
class Rally {
public:
    // Picks who gets the ball next and passes it: the player's last toss decides where the ball
    // goes from the player; a colleague passes to anyone but himself, the player half the time.
    int passBall();
    // The player tossed to a colleague: one more good toss, or one less (not below 0) for
    // returning it to the colleague who has just tossed it.
    void toss(int target);
    // The player missed: the count starts again and the next ball goes to the player or to the
    // left or centre colleague.
    void miss();

    int count() const { return m_count; }
    int holder() const { return m_holder; }
    // True once the ball of the winning toss has reached its colleague.
    bool wonWith(int receiver) const { return receiver != kPlayer && m_count >= kGoodTossesToWin; }

private:
    int m_count = 0;
    int m_holder = kNobody;
    int m_previousHolder = kNobody;
    int m_nextTarget = kPlayer;
};

} // namespace volleyball
