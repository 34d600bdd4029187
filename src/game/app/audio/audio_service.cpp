#include "game/app/audio/audio_service.h"

#include "base/random/i_random.h"
#include "base/reactive/frame_streams.h"
#include "base/text/strings.h"
#include "game/app/platform/preferences_manager.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace brackwold {

namespace {

constexpr float MinRepeatSeconds = 0.1f;
constexpr float RestartFadeSeconds = 0.02f;
constexpr float MusicFadeSeconds = 0.6f;
constexpr float AnnouncementFadeSeconds = 0.15f;

/// The jingles that tell how a run goes, each with its weight. They come in clusters (the wave that ends a chapter
/// also finishes a quest, and a fall in an event ends its wave), and two of them at once are a jumble. So only one
/// sounds: a later one of at least the same weight fades out the one that sounds, and a lighter one keeps quiet.
int AnnouncementWeight(std::string_view clip) {
    constexpr std::pair<std::string_view, int> Weights[] = {
        {"quest_complete", 1}, {"complete_wave", 2}, {"complete_chapter", 3}, {"game_over", 3}};
    for (const auto& [name, weight] : Weights) {
        if (clip == name)
            return weight;
    }
    return 0;
}

/// An out-exponential curve from silence to full volume.
float ToDecibels(float volume) {
    return volume >= 1 ? 0 : AudioMixer::SilentDecibels * std::exp2(-10 * std::max(volume, 0.0f));
}

} // namespace

AudioService::AudioService() {
    SetMusicVolume(_preferences.MusicVolume());
    SetSfxVolume(_preferences.SfxVolume());
}

void AudioService::SetMusicVolume(float volume) {
    _musicVolume = volume;
    _preferences.SetMusicVolume(volume);
    _mixer.SetDecibels(MixerGroup::Music, ToDecibels(volume));
    PauseMusic(false);
}

void AudioService::SetSfxVolume(float volume) {
    _sfxVolume = volume;
    _preferences.SetSfxVolume(volume);
    _mixer.SetDecibels(MixerGroup::Sfx, ToDecibels(volume));
}

void AudioService::SetMuteAll(bool isMuted) {
    _mixer.SetDecibels(MixerGroup::Master, isMuted ? AudioMixer::SilentDecibels : 0);
}

const std::vector<SoundRef>& AudioService::VariantsOf(SfxClipType type) {
    const auto [entry, isNew] = _variants.try_emplace(type);
    if (isNew)
        entry->second = _mixer.Catalog().VariantsOf(ToSnakeCase(EnumName(type)));
    return entry->second;
}

void AudioService::PlaySfx(SfxClipType type, int index, float pitch, float volume) {
    const std::vector<SoundRef>& variants = VariantsOf(type);
    if (!variants.empty())
        PlaySfx(variants[std::clamp(index, 0, static_cast<int>(variants.size()) - 1)], volume, pitch);
}

void AudioService::PlaySfxRandom(SfxClipType type) {
    PlaySfx(type, _random.Range(0, static_cast<int>(VariantsOf(type).size())), 1, 1);
}

void AudioService::PlaySfx(const SoundRef& clip, float volume, float pitch) {
    if (_sfxVolume <= 0)
        return;
    VoiceId& voice = _sfxVoices[clip.Name];
    if ((_mixer.IsPlaying(voice) && _mixer.Time(voice) < MinRepeatSeconds) || !MakeWayFor(clip))
        return;
    _mixer.Stop(voice, RestartFadeSeconds);
    voice = _mixer.Play(clip, {.Volume = volume, .Pitch = pitch});
    _effectsStarted += voice != VoiceId::None;
    if (AnnouncementWeight(clip.Name) > 0)
        _announcement = voice;
}

bool AudioService::MakeWayFor(const SoundRef& clip) {
    const int weight = AnnouncementWeight(clip.Name);
    if (weight == 0)
        return true;
    if (_mixer.IsPlaying(_announcement) && weight < _announcementWeight)
        return false;
    _mixer.Stop(std::exchange(_announcement, VoiceId::None), AnnouncementFadeSeconds);
    _announcementWeight = weight;
    return true;
}

void AudioService::PlaySfxOneShot(const SoundRef& clip, float volume) {
    if (_sfxVolume > 0)
        _effectsStarted += _mixer.Play(clip, {.Volume = volume}) != VoiceId::None;
}

void AudioService::PlayClick(SfxClipType type) {
    if (type == SfxClipType::None || _click != SfxClipType::None)
        return;
    _click = type;
    _effectsBeforeClick = _effectsStarted;
    // A frame more, for what answers on the next one: a purchase that the store settles, a panel that opens.
    _clickAfterTheNextFrame.Set(FrameTimer(1, FramePhase::EndOfFrame).Subscribe([this] {
        if (_effectsStarted == _effectsBeforeClick)
            PlaySfx(_click, 0, 1, 1);
        _click = SfxClipType::None;
    }));
}

void AudioService::StopSfx(SfxClipType type, int index) {
    const std::vector<SoundRef>& variants = VariantsOf(type);
    if (index >= 0 && index < std::ssize(variants))
        _mixer.Stop(_sfxVoices[variants[index].Name], RestartFadeSeconds);
}

void AudioService::UnloadAudio() {
    for (const auto& [name, voice] : std::exchange(_sfxVoices, {}))
        _mixer.Stop(voice);
}

void AudioService::PlayMusic(const MusicClipSettings& settings) {
    if (settings.Clip == _music.Clip)
        return;
    StopMusic();
    _music = settings;
    PauseMusic(false);
}

void AudioService::StopMusic() {
    _mixer.Stop(std::exchange(_musicVoice, VoiceId::None), MusicFadeSeconds);
    _music = {};
}

void AudioService::PauseMusic(bool isPaused) {
    const bool isSilent = isPaused || _musicVolume <= 0;
    if (!isSilent && _musicVoice == VoiceId::None) {
        _musicVoice = _mixer.Play(
            _music.Clip,
            {.Volume = _music.Volume, .Loop = true, .Group = MixerGroup::Music, .FadeInSeconds = MusicFadeSeconds});
    }
    _mixer.SetPaused(_musicVoice, isSilent);
}

} // namespace brackwold
