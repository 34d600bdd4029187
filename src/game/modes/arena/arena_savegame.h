#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/powerups/weapon_id.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

/// A piggy bank whose payment the store has not delivered yet: the arena it was bought in, and once that arena has
/// ended, its bank as the arena left it, which the payment breaks.
struct ArenaBankPurchaseSavegame {
    std::string StoreId;
    std::string ArenaId;
    bool HasEnded = false;
    WeaponId Weapon = WeaponId::ArcaneWand;
    std::int64_t CollectedTokens = 0;
    RECORD(ArenaBankPurchaseSavegame, StoreId, ArenaId, HasEnded, Weapon, CollectedTokens);
};

/// The "Arena" section: the arena the progress belongs to, the stages cleared in it, the tokens that fill the piggy
/// bank and the arena offers bought during it.
struct ArenaSavegame {
    static constexpr const char* SectionKey = "Arena";

    /// Empty when none.
    std::string ArenaId;
    /// The highest stage cleared; stages count from 1.
    int Progress = 0;
    /// By offer definition id.
    OrderedDictionary<int, int> PurchasedIapIdToAmount;
    /// Won in stage rewards of that arena, less what the piggy bank paid out.
    std::int64_t CollectedCurrentWeaponTokens = 0;
    /// Of the arena set up last: the piggy bank pays in its tokens.
    WeaponId LastFeaturedWeapon = WeaponId::ArcaneWand;
    /// The progress at which the piggy-bank offer last opened by itself. A new arena keeps it.
    int PiggyBankLastShownStage = 0;
    /// Of every arena.
    std::vector<ArenaBankPurchaseSavegame> OpenBankPurchases;
    RECORD(ArenaSavegame, ArenaId, Progress, PurchasedIapIdToAmount, CollectedCurrentWeaponTokens, LastFeaturedWeapon,
           PiggyBankLastShownStage, OpenBankPurchases);

    static ArenaSavegame Create() { return {}; }
};

} // namespace brackwold
