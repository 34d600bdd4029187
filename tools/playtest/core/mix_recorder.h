#pragma once

#include "engine/audio/i_audio_output.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brackwold {

/// Hears what a player would: it mixes every voice that the game's mixer starts into one stereo track, as the sound
/// device sums its sources, and writes that as a WAV file. It measures the mix before anything limits it, so a peak
/// above 0 dBFS is a clip.
///
///     MixRecorder mix("/tmp/horde.wav");
///     mixer.SetOutput(mix.MakeOutput(assets));
///     mix.Render(1.0f / 60);  // after each frame
class MixRecorder {
public:
    static constexpr int Rate = 44100;

    explicit MixRecorder(std::filesystem::path file) : _file(std::move(file)) {}
    /// Writes the file and prints what was heard to standard error.
    ~MixRecorder();
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    /// One device for one launch of the game; the clips are read from `assets` the first time they play.
    std::unique_ptr<IAudioOutput> MakeOutput(Assets& assets);

    /// Mixes the next stretch of time, in seconds.
    void Render(float seconds);

    /// In dB against full scale.
    float PeakDecibels() const;
    float RmsDecibels() const;
    /// The most voices that sounded in one frame, and their mean over the frames.
    int MostVoices() const { return _mostVoices; }
    float MeanVoices() const;
    /// The most voices of one sound in one frame, and of which.
    int MostOfOneSound() const { return _mostOfOne; }
    const std::string& BusiestSound() const { return _busiest; }
    /// These, and the sounds that started most often.
    std::string Summary() const;

private:
    class Output;

    struct Samples {
        int Channels = 1;
        int SourceRate = Rate;
        std::vector<float> Values;
    };

    struct Channel {
        const Samples* Clip = nullptr;
        std::string Name;
        double Position = 0;
        float Gain = 1;
        float Pitch = 1;
        bool Loop = false;
        bool IsPaused = false;
    };

    const Samples& Load(Assets& assets, const SoundClip& clip);
    void Start(int channel, Assets& assets, const SoundClip& clip, bool loop);
    void Count(std::size_t first);
    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, Samples> _clips;
    std::array<Channel, IAudioOutput::ChannelCount> _channels;
    /// Left and right, one after the other.
    std::vector<float> _mix;
    double _pending = 0;
    long _frames = 0;
    long _voiceFrames = 0;
    int _mostVoices = 0;
    int _mostOfOne = 0;
    std::string _busiest;
    std::map<std::string, int> _starts;
    float _loudest = 0;
    /// When the peak came, and what sounded then.
    double _loudestAt = 0;
    std::string _loudestVoices;
};

} // namespace brackwold
