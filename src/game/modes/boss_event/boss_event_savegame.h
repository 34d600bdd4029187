#pragma once

#include "base/records/record.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/run/player/hero_id.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// What a record keeps of its event as the schedule set it while it was played, its rewards table filled in: a bundle
/// lists only some ten events, so the one in force when the player comes back may have left it out, while the group's
/// board still settles it. Only what settling and showing an ended event read; a run needs the schedule's.
struct BossEventPlayedSettings {
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    EnemyBossType Boss{};
    HeroFactionType HeroFaction{};
    SerializedModifierSettings Modifiers;
    BossEventRewardsData Rewards;
    RECORD(BossEventPlayedSettings, StartTimeTicks, EndTimeTicks, Boss, HeroFaction, Modifiers, Rewards);
};

/// The player's part in one event.
struct BossEventSavegame {
    /// Empty when there is no event.
    std::string Id;
    /// Empty until the player is placed in a group.
    std::string GroupId;
    /// The league the event is played in.
    int LeagueOnStart = 1;
    /// The event has been settled and its rewards handed out.
    bool RewardsPanelShown = false;
    std::int64_t BestScore = 0;
    /// RunsCompleted after the run that made the best score.
    int BestScoreRunId = 0;
    HeroId BestScoreHeroId = HeroId::ArcaneMage;
    int HighestBossLevel = 0;
    /// The backend has the best score, or there is none to send.
    bool ScoreSynced = true;
    int RunsCompleted = 0;
    /// Catalogue ids of the event's shop offers bought during it.
    std::vector<int> PurchasedOfferIds;
    /// None in a record written before the settings were kept.
    std::optional<BossEventPlayedSettings> PlayedSettings;
    RECORD(BossEventSavegame, Id, GroupId, LeagueOnStart, RewardsPanelShown, BestScore, BestScoreRunId, BestScoreHeroId,
           HighestBossLevel, ScoreSynced, RunsCompleted, PurchasedOfferIds, PlayedSettings);

    static BossEventSavegame Create() { return {}; }
};

/// An event's offer whose payment the store has not delivered yet, and the event it was bought in.
struct BossEventOfferPurchaseSavegame {
    std::string StoreId;
    std::string EventId;
    RECORD(BossEventOfferPurchaseSavegame, StoreId, EventId);
};

/// The "BossEvent" section: the league, lifetime records, and the current and the previous event. The previous one
/// lasts until the next event the player takes part in ends, so that it can be settled meanwhile.
struct BossEventFeatureSavegame {
    static constexpr const char* SectionKey = "BossEvent";
    BossEventSavegame Current;
    BossEventSavegame Previous;
    int CurrentLeague = 1;
    int HighestLeague = 1;
    int HighestBossLevel = 0;
    std::int64_t HighestScore = 0;
    /// Runs bought with gems since the last one paid with a ticket.
    int TicketsBoughtWithGems = 0;
    int Rank1ReachedCount = 0;
    int Rank2ReachedCount = 0;
    int Rank3ReachedCount = 0;
    /// Of every event.
    std::vector<BossEventOfferPurchaseSavegame> OpenOfferPurchases;
    RECORD(BossEventFeatureSavegame, Current, Previous, CurrentLeague, HighestLeague, HighestBossLevel, HighestScore,
           TicketsBoughtWithGems, Rank1ReachedCount, Rank2ReachedCount, Rank3ReachedCount, OpenOfferPurchases);

    static BossEventFeatureSavegame Create() { return {}; }
};

} // namespace brackwold
