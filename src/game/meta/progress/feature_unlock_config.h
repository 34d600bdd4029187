/*
 * Holds the chapter at which each feature opens and the popups that go with the unlocks. It is
 * plain data: the comparison with the player's chapter is left to the code that reads it, such as
 * the main screen's check for the hard mode toggle.
 */
#pragma once

#include "base/records/record.h"
#include "engine/render/sprite_ref.h"

#include <string>
#include <vector>

namespace brackwold {

struct FeatureUnlockPopUpData {
    // Seen popups are remembered by chapter number alone, so two entries with the same chapter
    // could not be told apart there.
    int Chapter = 0;
    SpriteRef SpriteAssetRef;
    std::string DescriptionLocalizationKey;
    RECORD(FeatureUnlockPopUpData, Chapter, SpriteAssetRef, DescriptionLocalizationKey);
};

/// A feature is open once the current normal chapter is at least its unlock chapter.
struct FeatureUnlockConfig {
    // A value left at 0 is met from the tutorial on. With 5, the feature is closed in chapter 4
    // and open in chapter 5.
    int TalentsUnlockChapter = 0;
    int EquipmentUnlockChapter = 0;
    int HeroesUnlockChapter = 0;
    int HeroesStarRankUnlockChapter = 0;
    int TimeLimitedEventsUnlockChapter = 0;
    // Compared with the highest unlocked chapter, which is capped at the last one: with 30 as the
    // last chapter, a value of 31 would keep the toggle hidden for good.
    int HardModeUnlockChapter = 0;
    int LoginStreakUnlockChapter = 0;
    int JewelsUnlockChapter = 0;
    int BattlePassUnlockChapter = 0;
    int GuildUnlockChapter = 0;
    int LoadOutUnlockChapter = 0;
    int MerchantUnlockChapter = 0;
    int AdventureUnlockChapter = 0;
    int ArenaUnlockChapter = 0;
    int BossEventUnlockChapter = 0;
    int GrowthFundUnlockChapter = 0;
    int NewYearsBoostUnlockChapter = 0;
    std::vector<FeatureUnlockPopUpData> FeatureUnlockPopUps;
    RECORD(FeatureUnlockConfig, TalentsUnlockChapter, EquipmentUnlockChapter, HeroesUnlockChapter,
           HeroesStarRankUnlockChapter, TimeLimitedEventsUnlockChapter, HardModeUnlockChapter, LoginStreakUnlockChapter,
           JewelsUnlockChapter, BattlePassUnlockChapter, GuildUnlockChapter, LoadOutUnlockChapter,
           MerchantUnlockChapter, AdventureUnlockChapter, ArenaUnlockChapter, BossEventUnlockChapter,
           GrowthFundUnlockChapter, NewYearsBoostUnlockChapter, FeatureUnlockPopUps);
};

using IFeatureUnlockConfig = FeatureUnlockConfig;

} // namespace brackwold
