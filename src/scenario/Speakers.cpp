/*
 * Shortcuts that give the partner's lines and the robot president's lines their speaker names.
 */
#include "scenario/Speakers.h"

#include "ui/Lines.h"

namespace QVN {

void ShowPartnerLine(const QString& text) {
    showSpokenLine(Speaker::Konatsu, text);
}

void ShowPresidentLine(const QString& text) {
    showSpokenLine(Speaker::PresidentRobot, text);
}

} // namespace QVN
