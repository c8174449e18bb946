#pragma once

#include "state/GameState.h"

#include <QString>
#include <array>

namespace QVN {

// The captions of the final choice: what the player answers when the partner asks his type.
struct FinalChoiceCaptions {
    QString rooftop;
    QString middle;
    QString partner;
};

// How the player names heroine 1 to 7 in the final choice. Anything else, such as a pick
// restored from a damaged settings store, has no label: the empty text.
QString finalChoiceLabel(Int16 heroine);
FinalChoiceCaptions finalChoiceCaptionsFor(const std::array<Int16, 4>& candidates);

// Asks the final choice; the partner becomes candidate 3 and the pressed button picks
// EndingHeroine.
void askFinalChoice();

} // namespace QVN
