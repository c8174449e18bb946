#pragma once

#include <QString>

namespace QVN {

// Shows the player settings window and returns when it has closed, with the names in the
// shared state and, when the player chose to continue, the resume code in SavedScene.
void ShowSettings();

// Offers the save prompt at the end of a chapter; on accept stores the resume point.
void SavePoint(const QString& scene);

} // namespace QVN
