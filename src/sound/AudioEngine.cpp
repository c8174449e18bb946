/*
 * Keeps the engine in use in a function-local static, which starts out as a silent engine that
 * plays nothing and reports no music; installing null puts a silent engine back.
 */
#include "sound/AudioEngine.h"

namespace sound {
namespace {

class SilentEngine final : public AudioEngine {
public:
    bool playMidiFile(const QString&) override { return false; }
    void closeMidi() override {}
    bool midiPlaying() const override { return false; }
    std::int32_t midiPositionSixteenths() const override { return 0; }
    void playWave(const QString&) override {}
};

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentEngine>();
    return engine;
}

} // namespace

AudioEngine& engine() {
    return *installed();
}

void installEngine(std::unique_ptr<AudioEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_unique<SilentEngine>();
}

} // namespace sound
