#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "game/economy/item_dto.h"

#include <utility>

namespace brackwold {

enum class WeaponId;
struct WeaponData;
struct WeaponsmithUpgradeOption;

/// What the forge's one action button would do for the selected level and option.
NAMED_ENUM(WeaponSmithUpgradeButtonBehaviour, CanUnlockWithCards, CanUnlockWithJoker, NotEnoughCurrencyToUnlock,
           CanSwapWithCurrency, NotEnoughCurrencyToSwap, CanSwapFree, ActiveStat, UnlockPreviousLevel);

NAMED_ENUM(WeaponSmithTab, Info, Forge);

/// A forge level, counted from 1, and the index of one of its options, 0 or 1.
struct WeaponSmithSelection {
    int Level = 1;
    int Option = 0;
    bool operator==(const WeaponSmithSelection&) const = default;
};

/// The forge of one weapon or hero weapon: its ladder of levels, bought in order with the weapon's cards and jokers,
/// and the option chosen on each, which can be swapped for gems.
///
/// A record may hold more levels than the ladder has now (ladders were once longer): those count as the top, and the
/// record keeps them.
class IWeaponSmithItemModel {
public:
    using Options = std::pair<const WeaponsmithUpgradeOption*, const WeaponsmithUpgradeOption*>;

    virtual ~IWeaponSmithItemModel() = default;

    virtual const WeaponData& Data() const = 0;
    virtual const ReactiveCollection<int>& WeaponsmithLevels() const = 0;
    virtual const ReactiveProperty<WeaponSmithUpgradeButtonBehaviour>& UpgradeButtonBehaviour() const = 0;
    virtual bool IsWeaponUnlocked() const = 0;
    virtual bool IsWeaponForgeUnlocked() const = 0;
    virtual bool IsWeaponEvolutionUnlocked() const = 0;
    virtual bool IsLevelBought(int level) const = 0;
    /// Buys the next level with that option, or swaps a bought level to it. Throws when that cannot be done.
    virtual void ActivateStat(WeaponSmithSelection selection) = 0;
    virtual const ItemDto& SwapPrice() const = 0;
    virtual std::int64_t CurrentJokerPrice() const = 0;
    virtual std::int64_t CurrentCardPrice() const = 0;
    virtual const ReactiveProperty<bool>& IsMaxLevel() const = 0;
    virtual bool IsWeaponEvolutionAvailable() const = 0;
    virtual Options GetWeaponsmithUpgradeOption(int level) const = 0;
    /// The price of the level after that many.
    virtual ItemDto CreatePriceDTO(int levels) const = 0;

    /// The bought levels that the ladder has; the forge level.
    virtual int BoughtLevels() const = 0;
    /// The ladder's length.
    virtual int MaxLevel() const = 0;
    /// The option chosen on a bought level.
    virtual int ActiveOption(int level) const = 0;
};

class IWeaponSmithItemModelPool {
public:
    virtual ~IWeaponSmithItemModelPool() = default;
    /// Throws for an evolution or a weapon without a forge.
    virtual IWeaponSmithItemModel& GetWeapon(WeaponId weapon) const = 0;
};

/// The weapon and the selection that both forge panels show.
class IWeaponSmithPanelModel {
public:
    virtual ~IWeaponSmithPanelModel() = default;

    virtual const ReactiveProperty<WeaponSmithTab>& CurrentTab() const = 0;
    virtual const ReactiveProperty<WeaponSmithSelection>& SelectedStatIndex() const = 0;
    virtual void SetTabActive(WeaponSmithTab tab) = 0;
    /// Selects the next level to buy, or the top level with its option at the maximum.
    virtual IWeaponSmithItemModel& SetSelectedWeapon(WeaponId weapon) = 0;
    virtual void SetSelectedStat(WeaponSmithSelection selection) = 0;
};

} // namespace brackwold
