#include "sound/TR_Midi.h"

#include "platform/GameFiles.h"
#include "sound/AudioEngine.h"
#include "state/GameState.h"

namespace TR_Midi {

void PlayMidi(const QString& name) {
    CloseMidi();
    if (name.isEmpty())
        return;
    sound::Engine().playMidiFile(platform::GameFilePath(name));
}

void CloseMidi() {
    sound::Engine().closeMidi();
}

void KeepMidiPlaying() {
    if (!IsMidiPlaying())
        PlayMidi(QVN::CurrentMidi);
}

bool IsMidiPlaying() {
    return sound::Engine().midiPlaying();
}

std::int32_t GetMidiPosition() {
    return sound::Engine().midiPositionSixteenths();
}

} // namespace TR_Midi
