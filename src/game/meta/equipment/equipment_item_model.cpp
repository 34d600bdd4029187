/*
 * Keeps one owned item's level, worn state, affordability and badge up to date from its slot and
 * the wallet. `Follow` wires these up, and until then the item has no slot level to write to.
 * Levels belong to the slot: `SetLevel` writes there, and the new value comes back through the
 * subscription, capped for this item. `Upgrade` pays through a transaction, while
 * `UpgradeMaxWithResources` spends only a list that it is handed.
 */
#include "game/meta/equipment/equipment_item_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_type_extensions.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

// Copies what it needs out of the stored record. The badge starts from the stored new-item flag,
// so it is right even before `Follow` runs.
EquipmentItemModel::EquipmentItemModel(const EquipmentItemSavegame& stored, EquipmentData data, int maxLevel,
                                       IDisposer& parent, std::function<void(bool)> writeNotification)
    : _instanceId(stored.InstanceId),
      _rarity(stored.Rarity),
      _data(std::move(data)),
      _maxLevel(maxLevel),
      _disposer(parent),
      _writeNotification(std::move(writeNotification)),
      _isNew(stored.Notification),
      _notificationVisible(stored.Notification) {}

// Keeps a pointer to the slot's level without owning it, so that property must outlive this item's
// use of it. The subscriptions capture `this` and are tied to the disposer.
void EquipmentItemModel::Follow(const ReactiveProperty<std::string>& slot, ReactiveProperty<int>& slotLevel) {
    _slotLevel = &slotLevel;
    // A slot at level 12 shows as 10 on an item capped at 10, while the slot itself keeps its 12.
    _level.Follow(slotLevel.Map([this](int level) { return std::min(level, _maxLevel); })).AddTo(_disposer);
    _isEquipped.Follow(slot.Map([this](const std::string& worn) { return worn == _instanceId; })).AddTo(_disposer);
    // Gems change no price here, but the wallet's other changes may come with them.
    CombineLatestNonAlloc(_level, _currencies.GetCurrency(CurrencyType::Coins),
                          _currencies.GetCurrency(ToCurrencyType(Type())), _currencies.GetCurrency(CurrencyType::Gems))
        .Subscribe([this] { _canUpgrade.Set(IsAffordable()); })
        .AddTo(_disposer);
    CombineLatestNonAlloc(_canUpgrade, _isEquipped, _isNew)
        .Subscribe([this] { _notificationVisible.Set(_isNew.Value() || (_canUpgrade.Value() && _isEquipped.Value())); })
        .AddTo(_disposer);
}

bool EquipmentItemModel::IsAffordable() const {
    // Comes before the price because the cost table repeats its last entry and would quote one
    // past the cap too. As `Upgrade` depends on this result, a capped item cannot write its lower
    // level back to the slot.
    if (IsMaxLevel())
        return false;
    const EquipmentCostData cost = GetUpgradeCost(_level.Value());
    return _currencies.GetCurrency(CurrencyType::Coins).Value() >= cost.Coins &&
           _currencies.GetCurrency(ToCurrencyType(Type())).Value() >= cost.Scrolls;
}

float EquipmentItemModel::GetMainEffectValue() const {
    const EquipmentMainEffectValue& value = _data.MainEffect.ValueOf(_rarity);
    // Level 1 is worth the base alone: base 10 with 2 per level gives 18 at level 5, and the
    // next-level value is then 20.
    return value.BaseValue + value.IncreasePerLevel * static_cast<float>(_level.Value() - 1);
}

float EquipmentItemModel::GetMainNextLevelValue() const {
    if (_level.Value() >= _maxLevel)
        return GetMainEffectValue();
    const EquipmentMainEffectValue& value = _data.MainEffect.ValueOf(_rarity);
    return value.BaseValue + value.IncreasePerLevel * static_cast<float>(_level.Value());
}

EquipmentCostData EquipmentItemModel::GetUpgradeCost(int currentLevel) const {
    return _config.GetUpgradeCost(currentLevel);
}

ItemList EquipmentItemModel::GetUpgradePayment() const {
    const EquipmentCostData cost = GetUpgradeCost(_level.Value());
    return {_catalog.Currency(CurrencyType::Coins, cost.Coins),
            _catalog.Currency(ToCurrencyType(Type()), cost.Scrolls)};
}

void EquipmentItemModel::Upgrade() {
    if (!_canUpgrade.Value())
        throw std::logic_error("Cannot upgrade equipment item");
    // The target is fixed before the transaction is processed, so its callback sets exactly this
    // level.
    const int next = _level.Value() + 1;
    _transactions->Process(
        TransactionData::EquipmentUpgrade(GetUpgradePayment()).With([this, next] { SetLevel(next); }));
}

ItemList EquipmentItemModel::UpgradeMaxWithResources(const ItemList& resources) {
    const CurrencyType scrollType = ToCurrencyType(Type());
    std::int64_t coins = _catalog.GetCurrencyAmount(resources, CurrencyType::Coins);
    std::int64_t scrolls = _catalog.GetCurrencyAmount(resources, scrollType);
    // Each round reads the level back after `SetLevel`, so the item must already follow its slot.
    // With 250 coins and 30 scrolls and steps costing 100/10, then 200/20, one step is bought and
    // 150 coins and 20 scrolls are returned.
    for (EquipmentCostData cost = GetUpgradeCost(_level.Value());
         !IsMaxLevel() && coins >= cost.Coins && scrolls >= cost.Scrolls; cost = GetUpgradeCost(_level.Value())) {
        coins -= cost.Coins;
        scrolls -= cost.Scrolls;
        SetLevel(_level.Value() + 1);
    }
    ItemList left;
    if (coins > 0)
        left.push_back(_catalog.Currency(CurrencyType::Coins, coins));
    if (scrolls > 0)
        left.push_back(_catalog.Currency(scrollType, scrolls));
    return left;
}

void EquipmentItemModel::DismissNotification() {
    _writeNotification(false);
    _isNew.Set(false);
    // Must come last: clearing `_isNew` can recompute the badge as visible for a worn item that
    // can be upgraded, and this hides it until one of its inputs changes again.
    _notificationVisible.Set(false);
}

void EquipmentItemModel::SetLevel(int level) {
    if (_slotLevel)
        _slotLevel->Set(level);
}

} // namespace brackwold
