#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/powerups/weapon_savegame.h"

namespace brackwold {

/// One weapon's record in the collection. Each change is in the record before anybody hears of it.
class WeaponPersistence {
public:
    /// The record must keep its address.
    explicit WeaponPersistence(WeaponSavegame& savegame) : _savegame(savegame) {}

    WeaponId Id() const { return _savegame.Id; }
    ReactiveProperty<bool>& Unlocked() { return _unlocked; }
    ReactiveProperty<bool>& CollectedReward() { return _collectedReward; }
    ReactiveProperty<int>& TimesPicked() { return _timesPicked; }
    ReactiveProperty<std::int64_t>& CardsAmount() { return _cardsAmount; }

    int TotalKills() const { return _savegame.TotalKills; }
    void SetTotalKills(int kills) { _savegame.TotalKills = kills; }
    float MaxDamagePerSecond() const { return _savegame.MaxDamagePerSecond; }
    void SetMaxDamagePerSecond(float damage) { _savegame.MaxDamagePerSecond = damage; }
    float MaxTotalDamagePerRun() const { return _savegame.MaxTotalDamagePerRun; }
    void SetMaxTotalDamagePerRun(float damage) { _savegame.MaxTotalDamagePerRun = damage; }

    const ReactiveCollection<int>& WeaponsmithLevels() const { return _weaponsmithLevels; }
    Observable<Unit> OnWeaponsmithOptionChanged() const { return _weaponsmithLevels.ObserveChanged(); }
    /// Swaps the option of a bought level, counted from 1, or buys the next level. Throws for any other level.
    void SetWeaponsmithOption(int level, int optionIndex);

private:
    WeaponSavegame& _savegame;
    ReactivePropertyWrapper<bool> _unlocked{_savegame.Unlocked};
    ReactivePropertyWrapper<bool> _collectedReward{_savegame.CollectedReward};
    ReactivePropertyWrapper<int> _timesPicked{_savegame.TimesPicked};
    ReactivePropertyWrapper<std::int64_t> _cardsAmount{_savegame.CardsAmount};
    ReactiveCollectionWrapper<int> _weaponsmithLevels{_savegame.WeaponsmithLevels};
};

using IWeaponPersistence = WeaponPersistence;

} // namespace brackwold
