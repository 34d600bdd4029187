/*
 * Keeps one voice for each output channel and decides by its own clock what sounds: a voice ends
 * when its counted time reaches the clip's length, whatever the output does. `Play` picks a voice,
 * frees it, tunes its channel and starts it; `Advance` then moves times and fades on, frees
 * finished voices and lets the crowd gain recover. Gains reach the output through `Tune`. Callers
 * hold ids, which match nothing once their voice is freed.
 */
#include "engine/audio/audio_mixer.h"

#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "base/math/scalar.h"
#include "engine/assets/assets.h"

namespace brackwold {
namespace {

// A pitch of 0 or less would hold a voice's `Time` still or run it backwards, so a one-shot would
// never end.
constexpr float LeastPitch = 0.05f;

float GainOf(float decibels) {
    return decibels <= AudioMixer::SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

// A free voice, with its default options, counts as one too, which is how `ChooseVoice` gets to
// consider it.
bool IsOneShot(const PlayOptions& options) {
    return !options.Loop && options.Group != MixerGroup::Music;
}

} // namespace

AudioMixer::AudioMixer(Assets& assets) : _catalog(assets.Shared<SoundCatalog>()) {}

void AudioMixer::SetOutput(std::unique_ptr<IAudioOutput> output) {
    // The voices are dropped without a `Stop` on their channels, as the old output is destroyed
    // just below. `_lastId` runs on, so ids from before cannot match a later voice.
    _voices.fill({});
    _crowdGain = 1;
    _output = std::move(output);
}

VoiceId AudioMixer::Play(const SoundRef& sound, const PlayOptions& options) {
    const SoundClip* clip = _catalog.Find(sound);
    if (!clip && sound)
        LogError("There is no sound named \"{}\"", sound.Name);
    Voice* voice = clip ? ChooseVoice(*clip, options) : nullptr;
    if (!voice)
        return VoiceId::None;

    Release(*voice);
    *voice = {VoiceId{++_lastId}, clip, options};
    if (options.FadeInSeconds > 0) {
        voice->Fade = 0;
        voice->FadeRate = 1 / options.FadeInSeconds;
    }
    // Besides applying the lower limit, this tunes the channel before it starts, so a fade-in
    // begins at gain 0 and not at the channel's last level.
    SetPitch(voice->Id, options.Pitch);
    try {
        _output->Start(ChannelOf(*voice), *clip, options.Loop);
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        Release(*voice);
    }
    // A crowd ducks at once, so that the new voice's attack already sounds at the lowered level.
    SetCrowdGain(std::min(_crowdGain, CrowdTarget()));
    // `None` after a failed start, since `Release` has reset the voice.
    return voice->Id;
}

void AudioMixer::Stop(VoiceId id, float fadeSeconds) {
    Voice* voice = Find(id);
    // A paused voice is freed at once, because `Advance` skips it and its fade would never finish.
    // The rate is for a full fade: a voice at 0.5 that is stopped over 2 seconds is gone after 1.
    if (voice && fadeSeconds > 0 && !voice->IsPaused)
        voice->FadeRate = -1 / fadeSeconds;
    else if (voice)
        Release(*voice);
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    if (Voice* voice = Find(id); voice && std::exchange(voice->IsPaused, paused) != paused)
        _output->SetPaused(ChannelOf(*voice), paused);
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->Options.Volume = volume;
        Tune(*voice);
    }
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    if (Voice* voice = Find(id)) {
        voice->Options.Pitch = std::max(LeastPitch, pitch);
        Tune(*voice);
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && !voice->IsPaused;
}

bool AudioMixer::IsPaused(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->IsPaused;
}

float AudioMixer::Time(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice ? voice->Time : 0;
}

int AudioMixer::CountPlaying(const SoundRef& sound) const {
    return static_cast<int>(std::ranges::count_if(
        _voices, [&](const Voice& voice) { return voice.Clip && voice.Clip->Name == sound.Name && !voice.IsPaused; }));
}

void AudioMixer::SetDecibels(MixerGroup group, float decibels) {
    _decibels[static_cast<std::size_t>(group)] = decibels;
    for (const Voice& voice : _voices)
        if (voice.Clip)
            Tune(voice);
}

void AudioMixer::Advance(float seconds) {
    for (Voice& voice : _voices) {
        if (!voice.Clip || voice.IsPaused)
            continue;
        voice.Time += seconds * voice.Options.Pitch;
        if (voice.Options.Loop)
            voice.Time = std::fmod(voice.Time, voice.Clip->Seconds);
        const float fadeBefore = std::exchange(voice.Fade, Clamp01(voice.Fade + voice.FadeRate * seconds));
        // The test of the rate spares a voice that fades in, whose `Fade` also starts at 0. A
        // loop's time has been wrapped, so its length does not end it.
        if (voice.Time >= voice.Clip->Seconds || (voice.FadeRate < 0 && voice.Fade == 0))
            Release(voice);
        else if (voice.Fade != fadeBefore)
            Tune(voice);
    }
    constexpr float Rise = 0.5f / CrowdReleaseSeconds;
    const float target = CrowdTarget();
    // The gain falls in one step but rises in a straight line: from 0.5, at 0.5 / 0.3 a second, it
    // is back at 1 after 0.3 seconds.
    SetCrowdGain(target < _crowdGain ? target : std::min(target, _crowdGain + Rise * seconds));
}

void AudioMixer::BeginFrame() {
    Advance(FrameLoop::Current().UnscaledDeltaTime());
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    const auto found = std::ranges::find(_voices, id, &Voice::Id);
    // Free voices carry `None` as well, so a search for it would otherwise find one of them.
    return id == VoiceId::None || found == _voices.end() ? nullptr : &*found;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

AudioMixer::Voice* AudioMixer::ChooseVoice(const SoundClip& clip, const PlayOptions& options) {
    const auto older = [](Voice* best, Voice& voice) { return best && best->Id < voice.Id ? best : &voice; };
    // A free voice has the lowest id of all, so it is taken before any is replaced.
    Voice* oldest = nullptr;
    Voice* oldestRepeat = nullptr;
    int repeats = 0;
    for (Voice& voice : _voices) {
        if (!IsOneShot(voice.Options) || voice.IsPaused)
            continue;
        oldest = older(oldest, voice);
        if (voice.Clip != &clip || !IsOneShot(options))
            continue;
        // `Time` runs at the voice's pitch, so the limit is scaled to stay 0.045 real seconds: at
        // pitch 2 that is 0.09 seconds of the clip.
        if (voice.Time < MinRepeatSeconds * voice.Options.Pitch)
            return nullptr;
        oldestRepeat = older(oldestRepeat, voice);
        ++repeats;
    }
    // A fourth repeat takes over the oldest of the three even when other voices are free. Null
    // when loops, music and paused voices fill every channel.
    return repeats >= MaxRepeats ? oldestRepeat : oldest;
}

void AudioMixer::Tune(const Voice& voice) {
    const MixerGroup group = voice.Options.Group;
    const float groupGain =
        GainOf(Decibels(MixerGroup::Master)) * (group == MixerGroup::Master ? 1 : GainOf(Decibels(group)));
    const float crowdGain = IsOneShot(voice.Options) ? _crowdGain : 1;
    _output->Tune(ChannelOf(voice), Clamp01(voice.Options.Volume) * voice.Fade * groupGain * crowdGain,
                  voice.Options.Pitch);
}

// Powers add as squares of gains. With 2 loops and 8 one-shots, the room is 4 - 2 = 2 and the gain
// sqrt(2 / 8) = 0.5, so the one-shots sum to 8 * 0.25 = 2. At least one voice's room is left
// however many loops play.
float AudioMixer::CrowdTarget() const {
    int crowd = 0;
    int sustained = 0;
    for (const Voice& voice : _voices) {
        if (voice.Clip && !voice.IsPaused)
            ++(IsOneShot(voice.Options) ? crowd : sustained);
    }
    const int room = std::max(CrowdVoices - sustained, 1);
    return crowd > room ? std::sqrt(static_cast<float>(room) / static_cast<float>(crowd)) : 1;
}

void AudioMixer::SetCrowdGain(float gain) {
    if (gain == _crowdGain)
        return;
    _crowdGain = gain;
    for (const Voice& voice : _voices)
        if (voice.Clip && IsOneShot(voice.Options))
            Tune(voice);
}

void AudioMixer::Release(Voice& voice) {
    if (voice.Clip)
        _output->Stop(ChannelOf(voice));
    voice = {};
}

} // namespace brackwold
