#pragma once

#include "game/modes/adventure/i_adventure_model.h"

namespace brackwold {

/// The time gate whose timer runs, if any.
struct AdventureGateSavegame {
    AdventureTileId TileId;
    /// In the current ad window.
    int AmountOfAdsWatched = 0;
    int TotalAmountOfAdsWatched = 0;
    DateTimeOffset UnlockStartTime;
    DateTimeOffset AdWatchedCooldownStartTime;
    bool UnlockingActive = false;
    bool IsUnlocked = false;
    RECORD(AdventureGateSavegame, TileId, AmountOfAdsWatched, TotalAmountOfAdsWatched, UnlockStartTime,
           AdWatchedCooldownStartTime, UnlockingActive, IsUnlocked);

    static AdventureGateSavegame Create() { return {}; }
};

struct AdventureSavegame {
    static constexpr const char* SectionKey = "Adventure";

    std::string AdventureId;
    /// Since a ticket was last paid.
    int AmountOfTicketsPurchasedWithGems = 0;
    AdventurePassType AdventurePassState = AdventurePassType::None;
    /// The tile chosen in each row passed; entry 0 is the start tile.
    std::vector<int> Progress{0};
    OrderedDictionary<int, std::int64_t> CollectedLoot;
    /// AdventureMonetizationType values.
    std::vector<int> ItemPurchasedInCurrentRow;
    /// Granted when its purchase is processed.
    ItemList PurchasedTraderReward;
    std::vector<MsgItemDto> PurchasedLatePassRewards;
    std::vector<ShrineModifierSavegame> BoughtModifiers;
    AdventureGateSavegame CurrentGate;
    bool HasSeenAdventureInfo = false;
    bool IsCompleted = false;
    bool IsHeroSaved = false;
    int Stage = 0;
    DateTimeOffset StartedDate;
    bool IsHeroReached = false;
    /// The rows whose level tiles the pass's skips have paid, from row 0: a skip pays only the rows beyond them.
    int SkipPaidRows = 0;
    RECORD(AdventureSavegame, AdventureId, AmountOfTicketsPurchasedWithGems, AdventurePassState, Progress,
           CollectedLoot, ItemPurchasedInCurrentRow, PurchasedTraderReward, PurchasedLatePassRewards, BoughtModifiers,
           CurrentGate, HasSeenAdventureInfo, IsCompleted, IsHeroSaved, Stage, StartedDate, IsHeroReached,
           SkipPaidRows);

    static AdventureSavegame Create() { return {}; }
};

} // namespace brackwold
