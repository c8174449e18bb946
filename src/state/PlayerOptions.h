#pragma once

#include <QString>

// The player's options, chosen in the launcher and read by the game at start. They live in a
// section of their own ("Options") of the same per-user store as the game's keys; a missing or
// damaged value reads as its default, so an edited or old store never stops the game.
namespace QVN {

inline const QString kOptionsSection = QStringLiteral("Options");

// Stage size: 0 is automatic (the largest whole factor that fits the screen), else 1 to 3.
inline constexpr int kAutomaticScale = 0;
inline constexpr int kLargestScale = 3;

// Volumes in dB: 0 down to kQuietestDb in steps of kVolumeStepDb, then silent.
inline constexpr int kVolumeStepDb = 3;
inline constexpr int kQuietestDb = -30;
inline constexpr int kSilentDb = kQuietestDb - kVolumeStepDb;

enum class TextPace { Normal, Fast, Instant };

inline constexpr int kLongestAutoForwardSeconds = 5;

struct PlayerOptions {
    int stageScale = kAutomaticScale;
    bool fullScreen = false;
    int musicVolumeDb = 0;
    int effectsVolumeDb = 0;
    // Empty: the system's default General MIDI SoundFont.
    QString soundFont;
    TextPace textPace = TextPace::Normal;
    // 0 is off; else the seconds a fully shown line waits before going on by itself.
    int autoForwardSeconds = 0;

    bool operator==(const PlayerOptions&) const = default;
};

PlayerOptions loadPlayerOptions();
void savePlayerOptions(const PlayerOptions& options);

// The options this run plays with: loaded once at start, defaults until then.
const PlayerOptions& currentOptions();
void setCurrentOptions(const PlayerOptions& options);

// The amplitude factor of a volume: 1 at 0 dB, 0 when silent.
float volumeGain(int volumeDb);

} // namespace QVN
