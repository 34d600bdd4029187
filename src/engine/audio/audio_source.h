#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace brackwold {

/// One sound that belongs to a node and stops when the node is deactivated: a beam's hum, or the music.
///
///     <AudioSource name="sfxBeam" clip="beam" loop="true"/>
///     <AudioSource name="music" group="Music" loop="true" fadeSeconds="0.6"/>
class AudioSource final : public Component {
public:
    COMPONENT(AudioSource, _clip, _volume, _pitch, _loop, _group, _fadeSeconds, _playOnEnable);

    const SoundRef& Clip() const { return _clip; }
    /// Another clip stops the one that was playing. With `fadeSeconds`, a `Play` straight after makes a cross-fade.
    void SetClip(const SoundRef& clip);

    /// Goes on after `Pause`, and otherwise starts from the beginning. An inactive source stays silent.
    void Play();
    void Pause() { _mixer.SetPaused(_voice, true); }
    void Stop();
    /// Plays any clip in this source's group, over whatever else is sounding.
    void PlayOneShot(const SoundRef& clip, float volume = 1);

    bool IsPlaying() const { return _mixer.IsPlaying(_voice); }
    /// Seconds into the clip.
    float Time() const { return _mixer.Time(_voice); }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);
    /// These two count from the next start.
    void SetLoop(bool loop) { _loop = loop; }
    void SetGroup(MixerGroup group) { _group = group; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioMixer& _mixer = Inject();
    SoundRef _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    MixerGroup _group = MixerGroup::Sfx;
    /// How long starting and stopping take.
    float _fadeSeconds = 0;
    bool _playOnEnable = false;
    VoiceId _voice = VoiceId::None;
};

extern template const ComponentType& ComponentTypeOf<AudioSource>();

} // namespace brackwold
