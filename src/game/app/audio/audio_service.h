#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposable.h"
#include "engine/audio/audio_mixer.h"
#include "game/app/audio/audio_config.h"
#include "game/app/audio/i_audio_service.h"

#include <unordered_map>

namespace brackwold {

class IRandom;
class PreferencesManager;

/// The game's sound, played through the engine's mixer.
class AudioService final : public IAudioService {
public:
    AudioService();

    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    float SfxVolume() const override { return _sfxVolume; }
    void SetSfxVolume(float volume) override;
    void SetMuteAll(bool isMuted) override;

    void PlaySfx(SfxClipType type, int index, float pitch, float volume) override;
    void PlaySfxRandom(SfxClipType type) override;
    void PlaySfx(const SoundRef& clip, float volume, float pitch) override;
    void PlaySfxOneShot(const SoundRef& clip, float volume) override;
    void StopSfx(SfxClipType type, int index) override;
    void PlayClick(SfxClipType type) override;

    void PlayMusic(MusicType type) override { PlayMusic(_config.GetMusicSettings(type)); }
    void PlayMusic(const MusicClipSettings& settings) override;
    void StopMusic() override;
    void PauseMusic(bool isPaused) override;
    void UnloadAudio() override;

private:
    const std::vector<SoundRef>& VariantsOf(SfxClipType type);
    /// False for an announcement that gives way to a weightier one already sounding.
    bool MakeWayFor(const SoundRef& clip);

    AudioMixer& _mixer = Inject();
    PreferencesManager& _preferences = Inject();
    IRandom& _random = Inject();
    const AudioConfig& _config = Inject();
    float _musicVolume = 1;
    float _sfxVolume = 1;
    MusicClipSettings _music;
    VoiceId _musicVoice = VoiceId::None;
    std::unordered_map<SfxClipType, std::vector<SoundRef>> _variants;
    /// The latest playing of each clip, by its name.
    std::unordered_map<std::string, VoiceId> _sfxVoices;
    VoiceId _announcement = VoiceId::None;
    int _announcementWeight = 0;
    /// Counts the effects that have started, so that a click can tell whether another was heard after it.
    std::uint64_t _effectsStarted = 0;
    SfxClipType _click = SfxClipType::None;
    std::uint64_t _effectsBeforeClick = 0;
    SerialDisposable _clickAfterTheNextFrame;
};

} // namespace brackwold
