#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/powerups/tome_persistence.h"
#include "game/powerups/weapon_savegame.h"

#include <deque>

namespace brackwold {

/// What the collection remembers of one kind of enemy, boss or pick-up.
struct CollectionItemSavegame {
    bool RewardCollected = false;
    int Count = 0;
    int HighestCollectedBounty = 0;
    RECORD(CollectionItemSavegame, RewardCollected, Count, HighestCollectedBounty);
};

/// The maps are keyed by number, so that a kind which this version lacks stays in the file. Every record keeps its
/// address as others are added.
struct CollectionSavegame {
    static constexpr const char* SectionKey = "Collection";

    OrderedDictionary<int, CollectionItemSavegame> Enemies;
    OrderedDictionary<int, CollectionItemSavegame> Bosses;
    OrderedDictionary<int, CollectionItemSavegame> BreakableItems;
    std::deque<WeaponSavegame> Weapons;
    std::deque<TomeSavegame> Tomes;
    RECORD(CollectionSavegame, Enemies, Bosses, BreakableItems, Weapons, Tomes);
};

} // namespace brackwold
