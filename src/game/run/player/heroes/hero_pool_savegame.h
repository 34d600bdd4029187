#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// The hero that every player owns from the start.
inline constexpr HeroId StartingHero = HeroId::ArcaneMage;

struct HeroSavegame {
    HeroId Id = StartingHero;
    /// 0 while locked.
    int Level = 0;
    int PromotionLevel = 0;
    int Rank = 0;
    std::int64_t Shards = 0;
    /// By the hero level at which a skill unlocks. One that is missing stands at 1.
    OrderedDictionary<int, int> SkillLevels{};

    RECORD(HeroSavegame, Id, Level, PromotionLevel, Rank, Shards, SkillLevels);
};

struct HeroPoolSavegame {
    static constexpr const char* SectionKey = "HeroPool";

    HeroId SelectedHeroId = StartingHero;
    std::vector<HeroSavegame> Heroes{{.Id = StartingHero, .Level = 1}};

    RECORD(HeroPoolSavegame, SelectedHeroId, Heroes);
};

} // namespace brackwold
