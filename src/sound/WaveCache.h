#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace sound {

// Interleaved stereo float samples at the output rate, ready to mix.
using Samples = std::vector<float>;

// Wave files decoded with SDL and converted to the output format, each once per run.
class WaveCache {
public:
    explicit WaveCache(int outputRateHz) : m_outputRateHz(outputRateHz) {}

    // The decoded effect, or null when the file is missing or not a wave SDL can read
    // (failures are not kept: a file that appears later still plays).
    std::shared_ptr<const Samples> get(const QString& path);

private:
    int m_outputRateHz;
    QHash<QString, std::shared_ptr<const Samples>> m_decoded;
};

} // namespace sound
