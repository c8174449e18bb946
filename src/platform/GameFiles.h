#pragma once

#include <QString>

// Game data files live in the working directory and are named by the game in varying letter
// case ("Yuutu.mid" and "yuutu.mid"), so they are looked up case-insensitively.
namespace platform {

// The path of the file in the working directory whose name matches case-insensitively;
// the name itself when no such file exists.
QString gameFilePath(const QString& name);

// The path of a picture file: key + ".p42".
QString pictureFilePath(const QString& key);

// The directory that holds the game data: $QUORVIN_DATA, else the data directory of the build
// tree the executables run from, else the installed one beside them; the working directory
// when there is none.
QString gameDataDirectory();

} // namespace platform
