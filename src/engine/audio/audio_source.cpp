/*
 * Holds the id of its current voice and passes changes on to the mixer. `Stop` forgets that id at
 * once while the mixer fades the voice out, so a `Play` straight after overlaps it with a new one.
 */
#include "engine/audio/audio_source.h"

namespace brackwold {

void AudioSource::SetClip(const SoundRef& clip) {
    if (std::exchange(_clip, clip) != clip)
        Stop();
}

void AudioSource::Play() {
    if (_mixer.IsPaused(_voice)) {
        _mixer.SetPaused(_voice, false);
    } else if (IsActiveAndEnabled()) {
        Stop();
        _voice = _mixer.Play(_clip, {_volume, _pitch, _loop, _group, _fadeSeconds});
    }
}

void AudioSource::Stop() {
    _mixer.Stop(std::exchange(_voice, VoiceId::None), _fadeSeconds);
}

void AudioSource::PlayOneShot(const SoundRef& clip, float volume) {
    // The id is not kept, so neither `Stop` nor disabling the source ends this sound.
    _mixer.Play(clip, {.Volume = _volume * volume, .Pitch = _pitch, .Group = _group});
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    _mixer.SetVolume(_voice, volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    _mixer.SetPitch(_voice, pitch);
}

void AudioSource::OnEnable() {
    if (_playOnEnable)
        Play();
}

template const ComponentType& ComponentTypeOf<AudioSource>();

} // namespace brackwold
