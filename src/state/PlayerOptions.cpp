/*
 * Reads and writes the player's options as trimmed text in the Options section of the settings
 * store, and holds the copy this run plays with. Loading checks each value against its allowed
 * range and falls back to that field's default alone. Saving writes the same forms that loading
 * accepts.
 */
#include "state/PlayerOptions.h"

#include "platform/SettingsStore.h"
#include "state/SettingsKeys.h"

#include <QStringList>
#include <cmath>

namespace QVN {
namespace {

namespace OptionKey {
const QString StageScale = QStringLiteral("StageScale");
const QString FullScreen = QStringLiteral("FullScreen");
const QString MusicVolume = QStringLiteral("MusicVolume");
const QString EffectsVolume = QStringLiteral("EffectsVolume");
const QString SoundFont = QStringLiteral("SoundFont");
const QString TextPace = QStringLiteral("TextPace");
const QString AutoForward = QStringLiteral("AutoForward");
} // namespace OptionKey

// The index order matches TextPace (Normal, Fast, Instant). Loading maps a name to the enum by its
// index, and saving maps it back the same way.
const QStringList kPaceNames{QStringLiteral("normal"), QStringLiteral("fast"),
                             QStringLiteral("instant")};

QString read(const QString& key) {
    return platform::getSetting(kSettingsApp, kOptionsSection, key).trimmed();
}

void write(const QString& key, const QString& value) {
    platform::saveSetting(kSettingsApp, kOptionsSection, key, value);
}

// A whole number in [lowest, highest], else the fallback: the options are written by us, so
// anything else is damage and is not guessed at.
int readWhole(const QString& key, int lowest, int highest, int fallback) {
    bool ok = false;
    const int value = read(key).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

int readVolume(const QString& key) {
    const int volume = readWhole(key, kSilentDb, 0, 0);
    // Only whole steps of kVolumeStepDb count. "-7" lies within -33..0, but -7 % 3 is -1, so it
    // reads as 0 dB. "-33" stays and means silent.
    return volume % kVolumeStepDb == 0 ? volume : 0;
}

} // namespace

PlayerOptions loadPlayerOptions() {
    PlayerOptions options;
    const QString scale = read(OptionKey::StageScale);
    // With "auto" the default automatic scale stays. Any other text must be 1 to 3, so a missing
    // or damaged value also gives automatic.
    if (scale != QStringLiteral("auto"))
        options.stageScale = readWhole(OptionKey::StageScale, 1, kLargestScale, kAutomaticScale);
    options.fullScreen = read(OptionKey::FullScreen) == QStringLiteral("1");
    options.musicVolumeDb = readVolume(OptionKey::MusicVolume);
    options.effectsVolumeDb = readVolume(OptionKey::EffectsVolume);
    options.soundFont = read(OptionKey::SoundFont);
    const qsizetype pace = kPaceNames.indexOf(read(OptionKey::TextPace));
    // An unknown or missing name gives index -1, and so Normal.
    options.textPace = pace < 0 ? TextPace::Normal : static_cast<TextPace>(pace);
    options.autoForwardSeconds =
        readWhole(OptionKey::AutoForward, 0, kLongestAutoForwardSeconds, 0);
    return options;
}

void savePlayerOptions(const PlayerOptions& options) {
    write(OptionKey::StageScale, options.stageScale == kAutomaticScale
                                     ? QStringLiteral("auto")
                                     : QString::number(options.stageScale));
    write(OptionKey::FullScreen, options.fullScreen ? QStringLiteral("1") : QStringLiteral("0"));
    write(OptionKey::MusicVolume, QString::number(options.musicVolumeDb));
    write(OptionKey::EffectsVolume, QString::number(options.effectsVolumeDb));
    write(OptionKey::SoundFont, options.soundFont);
    write(OptionKey::TextPace, kPaceNames[static_cast<int>(options.textPace)]);
    write(OptionKey::AutoForward, QString::number(options.autoForwardSeconds));
}

namespace {
// This copy is default-constructed on first use, so currentOptions returns the defaults until
// setCurrentOptions is called.
PlayerOptions& current() {
    static PlayerOptions options;
    return options;
}
} // namespace

const PlayerOptions& currentOptions() {
    return current();
}

void setCurrentOptions(const PlayerOptions& options) {
    current() = options;
}

float volumeGain(int volumeDb) {
    if (volumeDb <= kSilentDb)
        return 0.0f;
    // Converts dB to amplitude as 10^(dB/20): -6 dB gives about 0.50 and -30 dB about 0.032.
    // Values of -33 and below were already cut to 0 above.
    return static_cast<float>(std::pow(10.0, volumeDb / 20.0));
}

} // namespace QVN
