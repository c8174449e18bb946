/*
 * Decodes wave files with SDL into interleaved stereo float samples at the cache's output rate,
 * and keeps each successful result by path. get looks the path up first; otherwise decode loads
 * the file and convert resamples it. Only non-null results enter the cache.
 */
#include "sound/WaveCache.h"

#include <QFile>
#include <SDL.h>
#include <algorithm>

namespace sound {
namespace {

std::shared_ptr<const Samples> convert(const SDL_AudioSpec& source, const Uint8* bytes,
                                       Uint32 length, int outputRateHz) {
    SDL_AudioStream* stream = SDL_NewAudioStream(source.format, source.channels, source.freq,
                                                 AUDIO_F32SYS, 2, outputRateHz);
    if (stream == nullptr)
        return nullptr;
    auto samples = std::make_shared<Samples>();
    // The flush after the put makes the stream hand out the samples it still holds back, so the
    // tail of the effect is not lost.
    if (SDL_AudioStreamPut(stream, bytes, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        samples->resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int bytesOut =
            SDL_AudioStreamGet(stream, samples->data(), SDL_AudioStreamAvailable(stream));
        // Shrinks the vector to what Get actually returned; a negative result, an error, leaves no
        // samples.
        samples->resize(static_cast<std::size_t>(std::max(bytesOut, 0)) / sizeof(float));
    }
    SDL_FreeAudioStream(stream);
    // An empty result counts as a failure, so get does not keep it.
    return samples->empty() ? nullptr : samples;
}

std::shared_ptr<const Samples> decode(const QString& path, int outputRateHz) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &bytes, &length) == nullptr)
        return nullptr;
    auto samples = convert(spec, bytes, length, outputRateHz);
    // convert has finished with SDL's buffer by now, so it can be freed here.
    SDL_FreeWAV(bytes);
    return samples;
}

} // namespace

std::shared_ptr<const Samples> WaveCache::get(const QString& path) {
    if (const auto cached = m_decoded.constFind(path); cached != m_decoded.cend())
        return *cached;
    auto samples = decode(path, m_outputRateHz);
    if (samples)
        m_decoded.insert(path, samples);
    return samples;
}

} // namespace sound
