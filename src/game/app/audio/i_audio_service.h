#pragma once

#include "engine/audio/sound_ref.h"
#include "game/app/audio/music_type.h"
#include "game/app/audio/sfx_clip_type.h"

namespace brackwold {

struct MusicClipSettings;

/// Plays all music and effects, at the volumes that the player has chosen.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// From 0 to 1, and kept in the preferences.
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float SfxVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
    /// Silences everything for a while, without touching the volumes.
    virtual void SetMuteAll(bool isMuted) = 0;
    bool AnyAudioEnabled() const { return SfxVolume() > 0 || MusicVolume() > 0; }

    /// The index picks a variant, and is clamped. A clip never sounds twice at once, and starts at most every 0.1 s.
    virtual void PlaySfx(SfxClipType type, int index = 0, float pitch = 1, float volume = 1) = 0;
    virtual void PlaySfxRandom(SfxClipType type) = 0;
    virtual void PlaySfx(const SoundRef& clip, float volume = 1, float pitch = 1) = 0;
    /// Mixes with earlier playings of the same clip.
    virtual void PlaySfxOneShot(const SoundRef& clip, float volume = 1) = 0;
    /// Fades the clip out at once, without a click.
    virtual void StopSfx(SfxClipType type, int index = 0) = 0;
    /// A control's sound for a tap. It starts at the end of the next frame, unless another effect has started by
    /// then: so a tap is heard once, as what it did where that has a sound of its own (a spin, a merge, rewards
    /// that fly off, a purchase that the store settles a frame later), and else as the click. Within those two
    /// frames any other sound stands in for the click, as the two would be heard as one anyway.
    virtual void PlayClick(SfxClipType type) = 0;

    /// The track that is already on goes on without a restart.
    virtual void PlayMusic(MusicType type) = 0;
    virtual void PlayMusic(const MusicClipSettings& settings) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic(bool isPaused) = 0;

    /// Ends the effects of the scene that is being left.
    virtual void UnloadAudio() = 0;
};

} // namespace brackwold
