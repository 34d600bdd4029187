/*
 * Declares the model behind one weapon's forge, which joins the weapon's tuning, its saved record
 * and the player's currencies into observable state for the panels. The record stays the only
 * store of the chosen options; the fields here are derived from it and from the holdings, and are
 * refreshed by subscriptions made in the constructor. Those callbacks capture the model itself, so
 * it has to live as long as the injected disposer holds them.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/weapon_smith/i_weapon_smith_item_model.h"
#include "game/powerups/weapon_persistence.h"

namespace brackwold {

class IArenaFeatureModel;
class ICollectionPersistence;
class ICurrenciesPersistence;
class ITransactionProcessor;
class IWeaponsmithUnlockedProvider;
class ItemCatalog;
struct PowerUpsConfig;

/// The forge of one Normal or Hero weapon. The action state follows the shared selection, the holdings and the
/// prices, and is published again even when it stays the same, so that the button is always redrawn.
class WeaponSmithItemModel final : public IWeaponSmithItemModel {
public:
    /// Throws for an evolution.
    explicit WeaponSmithItemModel(const WeaponData& data);

    const WeaponData& Data() const override { return _data; }
    const ReactiveCollection<int>& WeaponsmithLevels() const override { return _weapon.WeaponsmithLevels(); }
    const ReactiveProperty<WeaponSmithUpgradeButtonBehaviour>& UpgradeButtonBehaviour() const override {
        return _behaviour;
    }
    bool IsWeaponUnlocked() const override;
    bool IsWeaponForgeUnlocked() const override;
    bool IsWeaponEvolutionUnlocked() const override;
    // Level 0 and negative levels count as not bought.
    bool IsLevelBought(int level) const override { return level >= 1 && level <= BoughtLevels(); }
    void ActivateStat(WeaponSmithSelection selection) override;
    const ItemDto& SwapPrice() const override { return _swapPrice; }
    std::int64_t CurrentJokerPrice() const override { return _jokerPrice; }
    std::int64_t CurrentCardPrice() const override { return _cardPrice; }
    const ReactiveProperty<bool>& IsMaxLevel() const override { return _isMaxLevel; }
    bool IsWeaponEvolutionAvailable() const override;
    Options GetWeaponsmithUpgradeOption(int level) const override;
    ItemDto CreatePriceDTO(int levels) const override;
    int BoughtLevels() const override;
    int MaxLevel() const override;
    // The record's list starts at index 0, so level 1 reads its first entry. The level must have
    // been bought; check with IsLevelBought first.
    int ActiveOption(int level) const override { return _weapon.WeaponsmithLevels()[level - 1]; }

    const ReactiveProperty<bool>& CanAffordSwap() const { return _canAffordSwap; }
    const ReactiveProperty<ItemDto>& CurrentUnlockPrice() const { return _currentUnlockPrice; }

private:
    void OnPriceChanged(const ItemDto& price);
    void Evaluate(WeaponSmithSelection selection);
    bool IsInUnlockedWeapons() const;

    // Held by reference, so the tuning must outlive the model.
    const WeaponData& _data;
    IDisposer& _disposer = Inject();
    ICollectionPersistence& _collection = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IArenaFeatureModel& _arena = Inject();
    IWeaponSmithPanelModel& _panel = Inject();
    IWeaponsmithUnlockedProvider& _unlocked = Inject();
    const ItemCatalog& _catalog = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    // This and the joker balance must stay declared after the injected services: members are
    // initialised in declaration order, and the constructor gets both from the collection and the
    // currencies.
    IWeaponPersistence& _weapon;
    const ReactiveProperty<std::int64_t>& _jokers;
    // Fixed in the constructor; an amount below 1 makes swaps free.
    ItemDto _swapPrice;
    ReactiveProperty<bool> _canAffordSwap;
    ReactiveProperty<bool> _isMaxLevel;
    // The price of the next level; at the top of the ladder it keeps its last value.
    ReactiveProperty<ItemDto> _currentUnlockPrice;
    /// The processor's flags, kept so that they go on following the holdings.
    ReactiveProperty<bool> _swapPayable;
    ReactiveProperty<bool> _cardsPayable;
    ReactiveProperty<bool> _canAffordWithCards;
    // Whether the jokers cover what the cards lack. It also holds when nothing is lacking, since
    // the gap is then 0.
    ReactiveProperty<bool> _canAffordWithJokers;
    ReactiveProperty<WeaponSmithUpgradeButtonBehaviour> _behaviour;
    // The two parts of the unlock price, which add up to its amount; both are recalculated when
    // the cards or the jokers change.
    std::int64_t _jokerPrice = 0;
    std::int64_t _cardPrice = 0;
    // Holds what depends on the present unlock price, and is cleared at each price change.
    TransientDisposer _priceLifetime{_disposer};
    // Holds the one subscription that the evaluated selection may need, and is cleared at each
    // evaluation.
    TransientDisposer _selectionLifetime{_disposer};
};

using IWeaponSmithItemModelFactory = IFactory<IWeaponSmithItemModel&, const WeaponData&>;

} // namespace brackwold
