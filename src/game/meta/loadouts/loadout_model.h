/*
 * Declares the models between the stored load-outs and their panel: one for each record, one for
 * the list and its price, and one for the battle pass's preview. They change records only through
 * the injected persistence and publish their results as reactive properties. The injected
 * references stand first in each class because members are initialised in the order of
 * declaration, and later ones are built from them.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/loadouts/i_loadout_model.h"
#include "game/meta/loadouts/loadout_config.h"

namespace brackwold {

class IBattlePassModel;
class IHeroFeatureModel;
class IPanelManagementService;
class IProgressPersistence;
class ITransactionProcessor;
struct FeatureUnlockConfig;

/// One stored load-out, at its place in the list.
class FullLoadOutModel final : public IFullLoadOutModel {
public:
    FullLoadOutModel(int slotIndex, const ReactiveProperty<int>& ownedSlots);

    const ReactiveProperty<bool>& IsPurchased() const override { return _isPurchased; }
    const ReactiveProperty<brackwold::LoadOutSlot>& LoadOutSlot() const override { return _slot; }
    // The name can stay empty, since saving over an existing index keeps the old one.
    void OverwriteLoadOut() override { _persistence.SaveLoadOutSlot(_index, {}); }
    void Load() override;
    // LoadOutModel answers the removal by replacing all its models, so this one's index must not
    // be relied on afterwards.
    void Delete() override { _persistence.DeleteLoadOutSlot(_index); }
    void Rename(const std::string& newName) override { _persistence.RenameSlot(_index, newName); }

private:
    const IEquipmentModel& Equipment() const override { return _equipment; }
    const IJewelsModel& Jewels() const override { return _jewels; }

    ILoadOutPersistence& _persistence = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IEquipmentModel& _equipment = Inject();
    IJewelsModel& _jewels = Inject();
    IDisposer& _disposer = Inject();
    // Counted from zero and never adjusted; it stays right because a removal leads to new models.
    int _index;
    Disposer _lifetime{_disposer};
    ReactiveProperty<bool> _isPurchased;
    // This model's own value of the record, renewed when the list reports a replacement at _index.
    ReactiveProperty<brackwold::LoadOutSlot> _slot;
};

using IFullLoadOutModelFactory = IFactory<std::shared_ptr<IFullLoadOutModel>, int, const ReactiveProperty<int>&>;

/// The stored load-outs and the price of the next slot: a default number are free, the premium battle pass adds some
/// while it lasts, and each one bought costs more than the last.
class LoadOutModel final : public ILoadOutModel {
public:
    LoadOutModel();

    const ReactiveCollection<std::shared_ptr<IFullLoadOutModel>>& LoadOutModels() const override { return _models; }
    const ReactiveProperty<SlotPriceType>& PriceType() const override { return _priceType; }
    const ReactiveProperty<ItemDto>& SlotPrice() const override { return _price; }
    const ReactiveProperty<bool>& CanAfford() const override { return _canAfford; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    void Save() override;
    void EquipmentMerged(const std::vector<std::string>& equipmentDestroyed, const std::string& newEquipment) override {
        _persistence.ReplaceEquipment(equipmentDestroyed, newEquipment);
    }

    // Worked out from its sources at each call, so that Save sees the new count right after a
    // purchase.
    int OwnedSlots() const;

private:
    void Rebuild();
    void RecomputePrice();

    ILoadOutPersistence& _persistence = Inject();
    const LoadOutConfig& _config = Inject();
    IBattlePassModel& _battlePass = Inject();
    ITransactionProcessor& _transactions = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IFullLoadOutModelFactory& _cards = Inject();
    IDisposer& _disposer = Inject();
    ReactiveCollection<std::shared_ptr<IFullLoadOutModel>> _models;
    ReactiveProperty<SlotPriceType> _priceType{SlotPriceType::Free};
    ReactiveProperty<ItemDto> _price{_config.SlotPrice};
    // Subscribers stay with this property, while _affordable is exchanged for a new answer with
    // each price.
    ReactiveProperty<bool> _canAfford{false};
    ReactiveProperty<bool> _affordable{false};
    ReactiveProperty<bool> _isUnlocked{false};
    // Each card's model gets this by reference and follows it. It is set last in RecomputePrice,
    // after the price.
    ReactiveProperty<int> _ownedSlots;
    // Holds the payment query of the current price. It is cleared before the next query, so that
    // an outdated price no longer drives _canAfford.
    TransientDisposer _affordability{_disposer};
};

/// The card of the battle pass's extra slot, which shows the set-up as it stands while the pass could add one.
class BattlePassFullLoadOutModel final : public IBattlePassFullLoadOutModel {
public:
    BattlePassFullLoadOutModel();

    const ReactiveProperty<bool>& IsVisible() const override { return _isVisible; }
    const ReactiveProperty<brackwold::LoadOutSlot>& LoadOutSlot() const override { return _slot; }

private:
    const IEquipmentModel& Equipment() const override { return _equipment; }
    const IJewelsModel& Jewels() const override { return _jewels; }

    ILoadOutPersistence& _persistence = Inject();
    const LoadOutConfig& _config = Inject();
    IBattlePassModel& _battlePass = Inject();
    IPanelManagementService& _panels = Inject();
    IEquipmentModel& _equipment = Inject();
    IJewelsModel& _jewels = Inject();
    IDisposer& _disposer = Inject();
    ReactiveProperty<bool> _isVisible;
    // Taken when the model is made and again before each opening of the panel, not followed in
    // between.
    ReactiveProperty<brackwold::LoadOutSlot> _slot;
    // Limits this object to one bonus, however often the pass becomes active.
    bool _hasGivenBonus = false;
};

} // namespace brackwold
