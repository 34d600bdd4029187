/*
 * Implements the item and jewel interfaces for things that are shown but not owned. Readers get
 * fixed values and properties that do not change, while the mutating calls do nothing, so code
 * written for owned items can run on a preview without altering it. IsPreview tells the two apart.
 * Many getters return references to members, so a preview must outlive whoever reads or subscribes
 * to them.
 */
#pragma once

#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"

namespace brackwold {

/// An item that an offer shows before the player owns it: level 1, no badges, and nothing that it could change.
class DummyEquipmentItemModel final : public IEquipmentItemModel {
public:
    /// The data must carry its slot's main effect, and the cap is its rarity's.
    DummyEquipmentItemModel(EquipmentRarity rarity, EquipmentData data, int maxLevel)
        : _rarity(rarity), _data(std::move(data)), _maxLevel(maxLevel) {}

    const std::string& InstanceId() const override { return _noInstance; }
    bool IsPreview() const override { return true; }
    const EquipmentData& Data() const override { return _data; }
    EquipmentRarity Rarity() const override { return _rarity; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    int MaxLevel() const override { return _maxLevel; }
    const ReactiveProperty<bool>& IsEquipped() const override { return _never; }
    // The base value for the rarity, with no growth added, as the level stays at 1.
    float GetMainEffectValue() const override { return _data.MainEffect.ValueOf(_rarity).BaseValue; }
    // Equal to the current value, so a comparison of the two shows a gain of 0.
    float GetMainNextLevelValue() const override { return GetMainEffectValue(); }
    // False whatever the cap; CanUpgrade is false as well, so a preview is neither maxed nor
    // upgradable.
    bool IsMaxLevel() const override { return false; }
    const ReactiveProperty<bool>& CanUpgrade() const override { return _never; }
    void Upgrade() override {}
    // Takes nothing from the resources passed in and reports an empty list.
    ItemList UpgradeMaxWithResources(const ItemList&) override { return {}; }
    EquipmentCostData GetUpgradeCost(int) const override { return {}; }
    ItemList GetUpgradePayment() const override { return {}; }
    const ReactiveProperty<bool>& NotificationVisible() const override { return _never; }
    void DismissNotification() override {}
    const ReactiveProperty<bool>& CanFuse() const override { return _never; }
    void SetCanFuse(bool) override {}
    // There is no disposer to attach to, so callers must check for null.
    IDisposer* Disposer() override { return nullptr; }
    void SetLevel(int) override {}

private:
    EquipmentRarity _rarity;
    EquipmentData _data;
    int _maxLevel;
    std::string _noInstance;
    ReactiveProperty<int> _level{1};
    // One property answers for worn, upgradable, fusable and badge alike. It must stay false, as a
    // change would flip all four at once.
    ReactiveProperty<bool> _never{false};
};

/// A jewel that an offer shows: fixed at one level.
class DummyJewelItemModel final : public IJewelItemModel {
public:
    /// Levels below 1 give the first level's value, and those past the highest the highest's.
    DummyJewelItemModel(const JewelData& data, int level);

    const std::string& InstanceId() const override { return _noInstance; }
    bool IsPreview() const override { return true; }
    const JewelData& Data() const override { return _data; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    const ReactiveProperty<bool>& IsEquipped() const override { return _never; }
    const ReactiveProperty<bool>& CanMerge() const override { return _never; }
    const ReactiveProperty<bool>& CanBulkMerge() const override { return _never; }
    const ReactiveProperty<bool>& NotificationVisible() const override { return _never; }
    const ReactiveProperty<bool>& IsSelectable() const override { return _always; }
    const ReactiveProperty<float>& EffectValue() const override { return _effect; }
    void DismissNotification() override {}
    void SetCanMerge(bool, bool) override {}

private:
    // Held by reference, unlike the equipment data above, so the jewel's data must outlive this
    // object.
    const JewelData& _data;
    std::string _noInstance;
    // Keeps the level as given. For a level of 0, Level() reports 0 while the effect is that of
    // level 1.
    ReactiveProperty<int> _level;
    ReactiveProperty<bool> _never{false};
    ReactiveProperty<bool> _always{true};
    ReactiveProperty<float> _effect;
};

} // namespace brackwold
