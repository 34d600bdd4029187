#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/audio/sound_ref.h"
#include "game/app/audio/music_type.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/run/player/hero_id.h"

#include <algorithm>
#include <vector>

namespace brackwold {

struct MusicClipSettings {
    SoundRef Clip;
    float Volume = 1;
    RECORD(MusicClipSettings, Clip, Volume);
};

struct GameplayMusicSettings {
    MusicClipSettings NormalWave;
    MusicClipSettings FinalWave;
    RECORD(GameplayMusicSettings, NormalWave, FinalWave);
};

/// Which music plays where. Effects need no entry: each is the sound that has its type's name in snake_case.
struct AudioConfig {
    OrderedDictionary<MusicType, MusicClipSettings> MusicClips;
    std::vector<GameplayMusicSettings> GameplayMusic;
    GameplayMusicSettings SantaMusic;
    MusicClipSettings AdventureMusic;
    RECORD(AudioConfig, MusicClips, Required(GameplayMusic), SantaMusic, AdventureMusic);

    /// Throws for a type that has no music.
    const MusicClipSettings& GetMusicSettings(MusicType type) const { return MusicClips.GetValue(type); }

    /// Chapter 1 has the second entry, and the list repeats.
    const GameplayMusicSettings& GetGameplayMusic(HeroId hero, int chapter) const {
        return hero == HeroId::Santa ? SantaMusic : GameplayMusic.at(std::max(chapter, 1) % std::ssize(GameplayMusic));
    }
};

using IAudioConfig = AudioConfig;

} // namespace brackwold
