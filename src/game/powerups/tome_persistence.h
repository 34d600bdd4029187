#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/record.h"
#include "game/powerups/tome_id.h"

namespace brackwold {

/// What the collection remembers of one tome.
struct TomeSavegame {
    TomeId Id{};
    bool Unlocked = false;
    bool CollectedReward = false;
    RECORD(TomeSavegame, Id, Unlocked, CollectedReward);

    static TomeSavegame Create(TomeId id) { return {.Id = id}; }
};

/// One tome's record in the collection. Each change is in the record before anybody hears of it.
class TomePersistence {
public:
    /// The record must keep its address.
    explicit TomePersistence(TomeSavegame& savegame) : _savegame(savegame) {}

    TomeId Id() const { return _savegame.Id; }
    ReactiveProperty<bool>& Unlocked() { return _unlocked; }
    ReactiveProperty<bool>& CollectedReward() { return _collectedReward; }

private:
    TomeSavegame& _savegame;
    ReactivePropertyWrapper<bool> _unlocked{_savegame.Unlocked};
    ReactivePropertyWrapper<bool> _collectedReward{_savegame.CollectedReward};
};

using ITomePersistence = TomePersistence;

} // namespace brackwold
