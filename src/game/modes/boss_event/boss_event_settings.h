#pragma once

#include "engine/assets/config_ref.h"
#include "engine/render/sprite_ref.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/modes/boss_event/boss_dungeon_boss_settings.h"
#include "game/modes/boss_event/boss_event_balancing.h"
#include "game/modes/boss_event/boss_event_rewards.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_faction_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// One scheduled boss event. Times are ticks of 100 ns since 0001-01-01 UTC; the event runs while the server time
/// lies between them, its end included.
struct BossEventSettings {
    std::string Id;
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    /// Seconds between two experience drops of each size in a run.
    float XpSpawnIntervalSmall = 3;
    float XpSpawnIntervalMedium = 10;
    float XpSpawnIntervalBig = 30;
    ConfigRef<LevelBackgroundConfig> BossDungeonBackground;
    /// Seconds of one run.
    float Duration = 120;
    EnemyBossType Boss{};
    /// Only the one that matches Boss is read.
    BossDungeonChargeSwingSettings ChargeSwingBossSettings;
    BossDungeonGoblinMachineSettings GoblinMachineSettings;
    BossDungeonStormElementalSettings StormElementalSettings;
    BossDungeonKingOfTheApesSettings KingOfTheApesSettings;
    /// Whose banner decorates the room, and whose heroes may fight.
    HeroFactionType HeroFaction{};
    /// One wave, a boss wave of Boss.
    ChapterData Chapter;
    SerializedModifierSettings Modifiers;
    float BaseDamageFactor = 1;
    float BaseHealthFactor = 1;
    float BaseMovementSpeedFactor = 1;
    /// The picture of the event's shop offer.
    SpriteRef OfferGraphic;
    bool OverrideRewards = false;
    BossEventRewardsData Rewards;
    RECORD(BossEventSettings, Required(Id), Required(StartTimeTicks), Required(EndTimeTicks), XpSpawnIntervalSmall,
           XpSpawnIntervalMedium, XpSpawnIntervalBig, Required(BossDungeonBackground), Duration, Required(Boss),
           ChargeSwingBossSettings, GoblinMachineSettings, StormElementalSettings, KingOfTheApesSettings, HeroFaction,
           Required(Chapter), Modifiers, BaseDamageFactor, BaseHealthFactor, BaseMovementSpeedFactor, OfferGraphic,
           OverrideRewards, Rewards);

    bool IsChargeSwingBoss() const { return Boss == EnemyBossType::DeathKnight || Boss == EnemyBossType::Samurai; }
    /// Empty when the chapter is one boss wave of Boss; else what is wrong with it.
    std::string ChapterDataErrorString() const;
    bool IsChapterDataCorrect() const { return ChapterDataErrorString().empty(); }
};

/// The schedule that a bundle brings: the events and the rules of the leagues.
struct BossEventScheduleConfig {
    std::vector<BossEventSettings> Events;
    /// League 1 first.
    std::vector<brackwold::LeagueScalingSettings> LeagueScalingSettings;
    /// Bar 0 first.
    std::vector<brackwold::HealthBarSettings> HealthBarSettings;
    BossEventRewardsData DefaultRewards;
    int MaxLeagueValue = 1;
    /// From this group size on, places promote and demote.
    int MinParticipantsForPromotion = 10;
    /// Shares of a group, from 0 to 1.
    float PromotionParticipantsPercentage = 0.2F;
    float DemotionParticipantsPercentage = 0.2F;
    /// Seconds of run time.
    float BreakableItemInitialSpawnSeconds = 20;
    float BreakableItemSpawnSeconds = 30;
    RECORD(BossEventScheduleConfig, Events, LeagueScalingSettings, HealthBarSettings, DefaultRewards,
           Renamed(MaxLeagueValue, "MaxLeague"), MinParticipantsForPromotion, PromotionParticipantsPercentage,
           DemotionParticipantsPercentage, BreakableItemInitialSpawnSeconds, BreakableItemSpawnSeconds);

    /// Below 2, there is one league.
    int MaxLeague() const { return MaxLeagueValue < 2 ? 1 : MaxLeagueValue; }
    /// Of the events that have not ended, the one that starts first; equal starts keep the schedule's order.
    const BossEventSettings* TryGetEventSettings(std::int64_t nowTicks) const;
    const BossEventSettings* TryGetEventSettings(const std::string& id) const;
    /// A league outside the list takes the nearest end. Throws for an empty list.
    const brackwold::LeagueScalingSettings& GetLeagueScalingSettings(int league) const;
    /// Bars past the list take the last. Throws for an empty list.
    const brackwold::HealthBarSettings& GetHealthBarSettings(int index) const;
    /// Whether every reward table and the scaling cover MaxLeague leagues; message says what does not.
    bool ValidateLeagues(std::string& message) const;
};

} // namespace brackwold
