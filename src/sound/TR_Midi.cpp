#include "sound/TR_Midi.h"

#include "platform/GameFiles.h"
#include "platform/Pacing.h"
#include "sound/AudioEngine.h"
#include "sound/MidiFile.h"
#include "state/GameState.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <limits>
#include <optional>

namespace TR_Midi {
namespace {

// Time for the sound to start and the last notes to die away, beyond the piece's length.
constexpr double kLengthRoomMs = 1000.0;
constexpr int kWaitStepMs = 50;

// When the open piece started and the longest it may count as playing.
struct PieceTime {
    double startedMs = 0.0;
    double lengthMs = 0.0;
};

PieceTime& openPiece() {
    static PieceTime piece;
    return piece;
}

// A file that cannot be read as MIDI has no length to go by; only the caller's ceiling holds.
// Pieces loop and come back scene after scene, and the game's files do not change while it
// runs: each file is measured once.
double allowedLengthMs(const QString& path) {
    static QHash<QString, double> measured;
    if (const auto known = measured.constFind(path); known != measured.cend())
        return *known;
    QFile file(path);
    const std::optional<double> length =
        file.open(QIODevice::ReadOnly) ? sound::midiLengthMs(file.readAll()) : std::nullopt;
    return measured[path] =
               length ? *length + kLengthRoomMs : std::numeric_limits<double>::infinity();
}

} // namespace

void PlayMidi(const QString& name) {
    CloseMidi();
    if (name.isEmpty())
        return;
    const QString path = platform::gameFilePath(name);
    openPiece() = {platform::pacedClockMs(), allowedLengthMs(path)};
    sound::engine().playMidiFile(path);
}

void CloseMidi() {
    sound::engine().closeMidi();
}

void KeepMidiPlaying() {
    if (!IsMidiPlaying())
        PlayMidi(QVN::CurrentMidi);
}

bool IsMidiPlaying() {
    return sound::engine().midiPlaying();
}

bool midiPlayingWithin(int ceilingMs) {
    const double playedMs = platform::pacedClockMs() - openPiece().startedMs;
    return IsMidiPlaying() &&
           playedMs < std::min(openPiece().lengthMs, static_cast<double>(ceilingMs));
}

void waitForMidiEnd(int ceilingMs) {
    while (midiPlayingWithin(ceilingMs))
        platform::Sleep(kWaitStepMs);
}

std::int32_t GetMidiPosition() {
    return sound::engine().midiPositionSixteenths();
}

} // namespace TR_Midi
