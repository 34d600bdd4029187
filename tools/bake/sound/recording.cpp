/*
 * Finishes rendered samples and packs them as a WAV file. Samples of all channels lie interleaved
 * in one vector, so lengths and loop points are kept to whole frames, a frame being one sample for
 * each channel. MatchLoudness is what holds peaks below full scale, which ToWave relies on when it
 * converts to 16 bits. SecondsOfWave reads the length back from the fixed header layout that
 * ToWave writes.
 */
#include "bake/sound/recording.h"

#include "base/math/scalar.h"

namespace brackwold {
namespace {

// About 1 dB below full scale.
constexpr float PeakCeiling = 0.89f;
/// Relative to the peak: -54 dB.
constexpr float Inaudible = 0.002f;
constexpr double EndFadeSeconds = 0.005;

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

template <std::integral T>
void AppendLittleEndian(std::string& bytes, std::int64_t value) {
    // Shifting gives the low byte first on any machine, so 0x1234 as 16 bits becomes 34 12. Bits
    // above the size of T are dropped.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

std::size_t Recording::IndexAt(double seconds) const {
    // Rounds to a whole frame before multiplying, so the index falls on the first channel: 0.01 s
    // in stereo at 44100 Hz is frame 441, index 882.
    return static_cast<std::size_t>(RoundToLong(seconds * Rate) * Channels);
}

void Recording::WrapIntoLoop(double seconds) {
    // At least one frame, or the remainder below would divide by zero.
    const std::size_t length = std::max<std::size_t>(IndexAt(seconds), Channels);
    // A tail longer than the loop goes round several times: with a length of 100, sample 250 is
    // added to sample 50. As the length is a whole number of frames, channels do not mix.
    for (std::size_t i = length; i < Samples.size(); ++i)
        Samples[i % length] += Samples[i];
    Samples.resize(length);
}

void Recording::TrimTail() {
    // The threshold follows the sound's own peak, so a quiet recording is cut at the same place as
    // a loud one. Pure silence is dropped entirely.
    const float threshold = PeakOf(Samples) * Inaudible;
    while (!Samples.empty() && std::abs(Samples.back()) <= threshold)
        Samples.pop_back();
    // The loop above removes single samples and can stop inside a frame, so the incomplete frame
    // goes too.
    Samples.resize(Samples.size() - Samples.size() % Channels);
    const std::size_t fade = std::min(Samples.size(), IndexAt(EndFadeSeconds));
    // Counts back from the end: the last sample becomes 0 and earlier ones keep more, so the cut
    // makes no click.
    for (std::size_t i = 0; i < fade; ++i)
        Samples[Samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Recording::MatchLoudness(float decibels, double windowSeconds) {
    const std::size_t window = IndexAt(windowSeconds);
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < Samples.size(); ++i) {
        // A running sum of squares over the window: the new sample enters and the one that falls
        // out leaves, so one pass finds the loudest stretch. The window must be at least one frame
        // long.
        energy += Samples[i] * Samples[i];
        if (i >= window)
            energy -= Samples[i - window] * Samples[i - window];
        greatest = std::max(greatest, energy);
    }
    if (!(greatest > 0))
        throw std::runtime_error("the sound is silent");

    // Divides by the full window even for a shorter sound, so a steady tone half a window long
    // measures about 0.71 of its true level and is raised more.
    const auto loudness = static_cast<float>(std::sqrt(greatest / static_cast<double>(window)));
    // The smaller gain wins: -20 dB is 0.1, and a loudness of 0.05 asks for 2, but a peak of 0.5
    // allows only 0.89 / 0.5 = 1.78.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / loudness, PeakCeiling / PeakOf(Samples));
    for (float& sample : Samples)
        sample *= gain;
}

std::string Recording::ToWave() const {
    constexpr int SampleBytes = 2;
    // The 44-byte header without the 8 bytes of "RIFF" and the size field itself.
    constexpr int HeaderBytesAfterSize = 36;
    constexpr int FormatBytes = 16;
    constexpr int PcmFormat = 1;
    const auto dataBytes = std::ssize(Samples) * SampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian<std::uint32_t>(bytes, HeaderBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian<std::uint32_t>(bytes, FormatBytes);
    AppendLittleEndian<std::uint16_t>(bytes, PcmFormat);
    AppendLittleEndian<std::uint16_t>(bytes, Channels);
    AppendLittleEndian<std::uint32_t>(bytes, Rate);
    AppendLittleEndian<std::uint32_t>(bytes, std::int64_t{Rate} * Channels * SampleBytes);
    AppendLittleEndian<std::uint16_t>(bytes, std::int64_t{Channels} * SampleBytes);
    AppendLittleEndian<std::uint16_t>(bytes, 8 * SampleBytes);
    bytes += "data";
    AppendLittleEndian<std::uint32_t>(bytes, dataBytes);
    // Samples must lie within -1 to 1, since only the low 16 bits are kept and a louder one would
    // wrap round to the other sign.
    for (const float sample : Samples)
        AppendLittleEndian<std::int16_t>(bytes, RoundToInt(sample * std::numeric_limits<std::int16_t>::max()));
    return bytes;
}

double SecondsOfWave(std::string_view wave) {
    constexpr std::size_t BytesPerSecondOffset = 28;
    constexpr std::size_t HeaderBytes = 44;
    std::uint32_t bytesPerSecond = 0;
    wave.copy(reinterpret_cast<char*>(&bytesPerSecond), sizeof bytesPerSecond, BytesPerSecondOffset);
    // At 44100 Hz mono there are 88200 bytes a second, so a file of 176444 bytes lasts 2 s.
    return static_cast<double>(wave.size() - HeaderBytes) / bytesPerSecond;
}

} // namespace brackwold
