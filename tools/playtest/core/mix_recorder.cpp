/*
 * Mixes the game's voices into one interleaved stereo buffer in memory, and on destruction turns
 * it into a 16-bit WAV file and a line of statistics. The mixer's calls arrive through `Output`,
 * which only changes the shared table of channels. `Render` makes the sound from that table, so a
 * start, a new gain or a stop is heard from the next `Render` on. `Count` then measures the
 * stretch just added. The recorder must outlive its outputs, since they refer to it and empty its
 * channels when they end.
 */
#include "playtest/core/mix_recorder.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_error.h"
#include "engine/audio/sound_catalog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Where the baker's 16-bit WAV files keep what matters.
constexpr std::size_t ChannelsAt = 22;
constexpr std::size_t RateAt = 24;
constexpr std::size_t DataAt = 44;

// Copies the bytes because the offset need not be aligned for T. It checks no bounds, so the
// caller must have compared the size first, and it takes the file's little-endian numbers in the
// machine's own byte order.
template <typename T>
T ReadAt(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Full scale is 0 dB and half of it about -6. Silence gets a floor of -144, as its logarithm would
// be minus infinity.
float ToDecibels(double amplitude) {
    return amplitude > 0 ? static_cast<float>(20 * std::log10(amplitude)) : -144.0f;
}

} // namespace

class MixRecorder::Output final : public IAudioOutput {
public:
    Output(MixRecorder& recorder, Assets& assets) : _recorder(recorder), _assets(assets) {}
    // Leaves no voice of an ended launch sounding in the next one. The loaded clips and the mix so
    // far stay.
    ~Output() override {
        for (Channel& channel : _recorder._channels)
            channel = {};
    }

    void Start(int channel, const SoundClip& clip, bool loop) override {
        _recorder.Start(channel, _assets, clip, loop);
    }
    void Tune(int channel, float gain, float pitch) override {
        _recorder._channels[channel].Gain = gain;
        _recorder._channels[channel].Pitch = pitch;
    }
    void SetPaused(int channel, bool paused) override { _recorder._channels[channel].IsPaused = paused; }
    void Stop(int channel) override { _recorder._channels[channel] = {}; }

private:
    MixRecorder& _recorder;
    Assets& _assets;
};

MixRecorder::~MixRecorder() {
    Write();
    fmt::print(stderr, "{}\n", Summary());
}

std::unique_ptr<IAudioOutput> MixRecorder::MakeOutput(Assets& assets) {
    return std::make_unique<Output>(*this, assets);
}

const MixRecorder::Samples& MixRecorder::Load(Assets& assets, const SoundClip& clip) {
    // Channels keep pointers to these entries. A std::map never moves its elements, so the
    // pointers hold while more clips are loaded.
    const auto [entry, isNew] = _clips.try_emplace(clip.Name);
    if (!isNew)
        return entry->second;
    const std::string bytes = assets.Read(clip.File());
    if (!bytes.starts_with("RIFF") || bytes.size() < DataAt)
        throw ContentError(clip.File(), "is not a baked sound");
    Samples& samples = entry->second;
    samples.Channels = ReadAt<std::uint16_t>(bytes, ChannelsAt);
    samples.SourceRate = static_cast<int>(ReadAt<std::uint32_t>(bytes, RateAt));
    // Stops short of an odd last byte. Dividing by 32768 brings -32768 to -1 and 16384 to 0.5, and
    // the channels stay interleaved as in the file.
    for (std::size_t at = DataAt; at + 1 < bytes.size(); at += 2)
        samples.Values.push_back(ReadAt<std::int16_t>(bytes, at) / 32768.0f);
    return samples;
}

void MixRecorder::Start(int channel, Assets& assets, const SoundClip& clip, bool loop) {
    ++_starts[clip.Name];
    // The mixer tunes a channel before it starts it.
    Channel& started = _channels[channel];
    // Everything but gain and pitch starts afresh: the position returns to 0 and a pause is
    // lifted. The right side is built before the assignment, so it still reads the old gain and
    // pitch.
    started = {
        .Clip = &Load(assets, clip), .Name = clip.Name, .Gain = started.Gain, .Pitch = started.Pitch, .Loop = loop};
}

void MixRecorder::Render(float seconds) {
    // The fraction of a frame is carried to the next call, or the track would fall behind the
    // game. At 1/144 s a call is worth 306.25 frames, so about every fourth call mixes 307 instead
    // of 306.
    _pending += seconds * Rate;
    const auto count = static_cast<long>(_pending);
    _pending -= static_cast<double>(count);
    const std::size_t first = _mix.size();
    _mix.resize(first + 2 * static_cast<std::size_t>(count));
    for (Channel& channel : _channels) {
        if (!channel.Clip || channel.IsPaused)
            continue;
        const Samples& clip = *channel.Clip;
        const std::size_t frames = clip.Values.size() / clip.Channels;
        const auto length = static_cast<double>(frames);
        // Source frames to advance for each frame of the mix: a clip of 22050 Hz at pitch 1 moves
        // by 0.5, and at pitch 2 by 1.
        const double step = channel.Pitch * clip.SourceRate / Rate;
        for (long index = 0; index < count && channel.Clip; ++index) {
            // The blend below reads the frame after the current one, so the position must stay
            // under the last frame. With 100 frames, 98.5 blends frames 98 and 99, while 99 ends
            // the clip. A loop keeps what it overshot by: 99.25 goes on at 0.25.
            if (channel.Position >= length - 1) {
                if (!channel.Loop) {
                    channel.Clip = nullptr;
                    break;
                }
                channel.Position = std::fmod(channel.Position, length - 1);
            }
            const auto whole = static_cast<std::size_t>(channel.Position);
            const auto part = static_cast<float>(channel.Position - static_cast<double>(whole));
            for (int side = 0; side < 2; ++side) {
                // A mono clip has only channel 0, which `min` picks for both sides. Of a clip with
                // more than two channels, the first two are heard.
                const std::size_t from = whole * clip.Channels + std::min(side, clip.Channels - 1);
                const float value = clip.Values[from] + (clip.Values[from + clip.Channels] - clip.Values[from]) * part;
                _mix[first + 2 * index + side] += value * channel.Gain;
            }
            channel.Position += step;
        }
    }
    Count(first);
}

// Each call of `Render` counts as one frame here, however long. Voices are counted after mixing,
// so one that ran out during the stretch is no longer among them.
void MixRecorder::Count(std::size_t first) {
    std::map<std::string_view, int> bySound;
    int voices = 0;
    for (const Channel& channel : _channels) {
        if (channel.Clip && !channel.IsPaused && channel.Gain > 0) {
            ++voices;
            ++bySound[channel.Name];
        }
    }
    ++_frames;
    _voiceFrames += voices;
    _mostVoices = std::max(_mostVoices, voices);
    for (const auto& [name, count] : bySound) {
        if (count > _mostOfOne) {
            _mostOfOne = count;
            _busiest = name;
        }
    }
    float peak = 0;
    for (std::size_t index = first; index < _mix.size(); ++index)
        peak = std::max(peak, std::abs(_mix[index]));
    // Only a louder peak replaces the old one, so the first of equals stays. The time is the start
    // of the stretch, not the exact sample: `first` counts both sides, so 88200 is 1 s.
    if (peak > _loudest) {
        _loudest = peak;
        _loudestAt = static_cast<double>(first) / 2 / Rate;
        _loudestVoices.clear();
        for (const auto& [name, count] : bySound)
            _loudestVoices += fmt::format(" {}{}", name, count > 1 ? fmt::format(" x{}", count) : "");
    }
}

float MixRecorder::PeakDecibels() const {
    float peak = 0;
    for (const float value : _mix)
        peak = std::max(peak, std::abs(value));
    return ToDecibels(peak);
}

float MixRecorder::RmsDecibels() const {
    double sum = 0;
    for (const float value : _mix)
        sum += double{value} * value;
    return ToDecibels(_mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(_mix.size())));
}

float MixRecorder::MeanVoices() const {
    return _frames == 0 ? 0 : static_cast<float>(_voiceFrames) / static_cast<float>(_frames);
}

std::string MixRecorder::Summary() const {
    constexpr int ListedSounds = 6;
    const auto clipped = std::ranges::count_if(_mix, [](float value) { return std::abs(value) > 1; });
    const double seconds = static_cast<double>(_mix.size()) / 2 / Rate;
    std::vector<std::pair<int, std::string>> often;
    often.reserve(_starts.size());
    // Negative counts make the ascending sort put the most started first, and equal ones by name.
    // The sign is turned back when they are printed.
    for (const auto& [name, count] : _starts)
        often.emplace_back(-count, name);
    std::ranges::sort(often);
    often.resize(std::min<std::size_t>(often.size(), ListedSounds));
    std::string starts;
    for (const auto& [count, name] : often)
        starts += fmt::format(" {} {:.1f}/s,", name, -count / std::max(seconds, 1e-3));
    if (!starts.empty())
        starts.pop_back();
    return fmt::format(
        "mix {}: {:.1f} s, peak {:.1f} dBFS, RMS {:.1f} dBFS, {} clipped samples, voices {} at most "
        "and {:.1f} on average, {} of one sound ({}) at most; most started:{}; the peak came at {:.2f} s with:{}",
        _file.string(), seconds, PeakDecibels(), RmsDecibels(), clipped, _mostVoices, MeanVoices(), _mostOfOne,
        _busiest, starts, _loudestAt, _loudestVoices);
}

void MixRecorder::Write() const {
    // A bare file name has no parent path, so it is made absolute before its folder is created.
    std::filesystem::create_directories(std::filesystem::absolute(_file).parent_path());
    std::ofstream out(_file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(_mix.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 of the header's 44 bytes. The fields after "fmt " say: 16
    // bytes of format, PCM, two channels, the rate, bytes per second, 4 bytes per frame, 16 bits
    // per sample.
    Put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, 2);
    Put<std::uint32_t>(out, Rate);
    Put<std::uint32_t>(out, Rate * 4);
    Put<std::uint16_t>(out, 4);
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
    // Without the clamp a loud value would wrap round when narrowed: 1.2 becomes 39320, which as
    // 16 bits is -26216.
    for (const float value : _mix)
        Put(out, static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767)));
}

} // namespace brackwold
