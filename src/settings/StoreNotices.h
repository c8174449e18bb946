#pragma once

#include "platform/SettingsStore.h"

#include <QString>

class QWidget;

// What the player is told when the file that keeps names, saves and seen endings cannot be
// read whole or cannot be written.
namespace QVN {

// Which file and why, in the player's words.
QString storeProblemText(platform::StoreProblem problem);

// Tells the player once per run that the store file did not read whole, where the damaged file
// was kept, and that play goes on with what could be read. Nothing when it read whole.
void tellDamagedStore(QWidget* parent);

// Shows why the store cannot be used, followed by what that means for the player.
void tellStoreProblem(QWidget* parent, platform::StoreProblem problem, const QString& outcome);

// Writes the game's store now; when that fails, tells the player why and what it means for them.
void saveSettingsOrTell(const QString& outcome);

} // namespace QVN
