#pragma once

#include "base/records/named_enum.h"
#include "engine/audio/i_audio_output.h"
#include "engine/audio/sound_catalog.h"
#include "engine/engine_system.h"

#include <array>

namespace brackwold {

/// `Music` and `Sfx` both pass through `Master`.
NAMED_ENUM(MixerGroup, Master, Music, Sfx);

struct PlayOptions {
    /// A factor from 0 to 1. Sounds are baked to matching loudness, so 1 is the usual value.
    float Volume = 1;
    /// 2 is an octave higher and half as long.
    float Pitch = 1;
    bool Loop = false;
    MixerGroup Group = MixerGroup::Sfx;
    float FadeInSeconds = 0;
};

/// Names one playing of a sound. It stays harmless to use after the sound has ended, and so is `None`.
enum class VoiceId : std::uint64_t { None };

/// Plays sounds, on real time: `_mixer.Play("bomb_hit", {.Pitch = 1.1f});`. Game code goes through the game's audio
/// service, which knows the player's settings, or owns an `AudioSource`.
///
/// So that a horde does not turn into noise, a one-shot effect is dropped when the same clip has only just started,
/// and replaces the oldest of its kind when too many sound at once. Loops and music are never replaced. And since
/// every sound is baked to the same loudness, a crowd ducks: all voices together may sum to the power of
/// `CrowdVoices`, loops and music keep their level, and beyond that the one-shots are lowered together to share what
/// is left. They come back up once the crowd thins.
class AudioMixer final : public EngineSystem {
public:
    static constexpr float MinRepeatSeconds = 0.045f;
    static constexpr int MaxRepeats = 3;
    static constexpr int CrowdVoices = 4;
    /// How long the one-shots take to come back from being ducked to half their level.
    static constexpr float CrowdReleaseSeconds = 0.3f;
    /// At or below this level a group is wholly silent.
    static constexpr float SilentDecibels = -80;

    explicit AudioMixer(Assets& assets);

    /// The output is silent until a host gives it a device. What was playing stops.
    void SetOutput(std::unique_ptr<IAudioOutput> output);
    const SoundCatalog& Catalog() const { return _catalog; }

    /// Gives `None` when nothing starts: for an empty reference, a dropped repeat, or an unknown name (an error).
    VoiceId Play(const SoundRef& sound, const PlayOptions& options = {});
    void Stop(VoiceId id, float fadeSeconds = 0);
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);

    /// False while paused.
    bool IsPlaying(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    /// Seconds into the clip; 0 once it has ended.
    float Time(VoiceId id) const;
    /// How many voices play this sound now.
    int CountPlaying(const SoundRef& sound) const;
    /// The factor, up to 1, by which a crowd of one-shots is lowered now.
    float CrowdGain() const { return _crowdGain; }

    /// 0 is full volume.
    float Decibels(MixerGroup group) const { return _decibels[static_cast<std::size_t>(group)]; }
    void SetDecibels(MixerGroup group, float decibels);

    void Advance(float seconds);
    void BeginFrame() override;

private:
    struct Voice {
        VoiceId Id = VoiceId::None;
        const SoundClip* Clip = nullptr;
        PlayOptions Options;
        float Time = 0;
        float Fade = 1;
        /// Change of `Fade` a second. A voice that fades to 0 ends.
        float FadeRate = 0;
        bool IsPaused = false;
    };

    const Voice* Find(VoiceId id) const;
    Voice* Find(VoiceId id);
    Voice* ChooseVoice(const SoundClip& clip, const PlayOptions& options);
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - _voices.data()); }
    void Tune(const Voice& voice);
    void Release(Voice& voice);
    float CrowdTarget() const;
    void SetCrowdGain(float gain);

    const SoundCatalog& _catalog;
    std::unique_ptr<IAudioOutput> _output = MakeSilentOutput();
    std::array<Voice, IAudioOutput::ChannelCount> _voices;
    std::array<float, 3> _decibels{};
    float _crowdGain = 1;
    std::uint64_t _lastId = 0;
};

} // namespace brackwold
