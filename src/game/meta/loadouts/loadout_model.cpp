/*
 * Keeps a list of models in step with the stored load-outs and works out what the next save costs.
 * Changes go to the persistence, and the models follow what its list announces. A model knows its
 * record by index, which is why a removal rebuilds the whole list. The price calculation also
 * publishes the count of owned slots, from which each model tells whether its own slot is still
 * owned.
 */
#include "game/meta/loadouts/loadout_model.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/loadouts/loadout_panel_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

const IEquipmentItemModel* ILoadOutContents::IsValidEquipment(EquipmentType type) const {
    const std::string* id = LoadOutSlot().Value().Equipment.Find(static_cast<int>(type));
    if (!id || id->empty())
        return nullptr;
    const auto* item = Equipment().Inventory().Find(*id);
    return item ? item->get() : nullptr;
}

std::shared_ptr<IJewelItemModel> ILoadOutContents::IsValidJewel(const JewelSlotSavegame& jewel) const {
    if (jewel.InstanceId.empty())
        return nullptr;
    const auto* found = Jewels().Inventory().Find(jewel.InstanceId);
    return found ? *found : nullptr;
}

FullLoadOutModel::FullLoadOutModel(int slotIndex, const ReactiveProperty<int>& ownedSlots)
    : _index(slotIndex), _slot(_persistence.LoadOutSlot()[slotIndex]) {
    // With three slots owned, indexes 0 to 2 are purchased. When the count falls to two, index 2
    // turns false while its record stays stored.
    _isPurchased.Follow(ownedSlots.Map([slotIndex](int owned) { return slotIndex < owned; })).AddTo(_lifetime);
    _persistence.LoadOutSlot()
        .ObserveReplace()
        .Filter([slotIndex](const auto& replaced) { return replaced.Index == slotIndex; })
        .Subscribe([this](const auto& replaced) { _slot.SetAndForceNotify(replaced.NewValue); })
        .AddTo(_lifetime);
}

void FullLoadOutModel::Load() {
    // The loops walk a copy, which stays the same even if _slot is replaced meanwhile. Only the
    // types and sockets that the record lists are touched.
    const brackwold::LoadOutSlot slot = _slot.Value();
    _heroes.SetSelectedHero(slot.HeroId);
    for (const auto& [type, id] : slot.Equipment) {
        const auto equipmentType = static_cast<EquipmentType>(type);
        if (const IEquipmentItemModel* item = IsValidEquipment(equipmentType))
            _equipment.EquipItem(*item);
        else
            _equipment.UnequipItem(equipmentType);
    }
    for (const JewelSlotSavegame& record : slot.Slots) {
        if (!_jewels.JewelsSlots().ContainsKey(record.SlotId))
            continue;
        if (const auto jewel = IsValidJewel(record))
            _jewels.EquipJewel(record.SlotId, *jewel);
        else
            _jewels.UnequipJewel(record.SlotId);
    }
}

LoadOutModel::LoadOutModel() {
    _persistence.LoadOutSlot()
        .ObserveAdd()
        .Subscribe([this](const auto& added) { _models.Add(_cards.Create(added.Index, _ownedSlots)); })
        .AddTo(_disposer);
    // An index never changes within a model, so after removing record 0 of three the other two
    // would point one place too far. All are made anew instead.
    _persistence.LoadOutSlot().ObserveRemove().Subscribe([this] { Rebuild(); }).AddTo(_disposer);
    _isUnlocked
        .Follow(_progress.Normal().CurrentChapter().Map(
            [this](int chapter) { return chapter >= _unlocks.LoadOutUnlockChapter; }))
        .AddTo(_disposer);
    Rebuild();
    CombineLatestNonAlloc(_battlePass.IsActive(), _models.ObserveCountChanged(true), _persistence.PurchasedSlotCount())
        .Subscribe([this] { RecomputePrice(); })
        .AddTo(_disposer);
}

int LoadOutModel::OwnedSlots() const {
    return _config.DefaultSlotCount + (_battlePass.IsActive().Value() ? _config.BattlePassBonusSlots : 0) +
           _persistence.PurchasedSlotCount().Value();
}

void LoadOutModel::Rebuild() {
    _models.Clear();
    for (int index = 0; index < _persistence.LoadOutSlot().Count(); ++index)
        _models.Add(_cards.Create(index, _ownedSlots));
}

// With two default slots and none bought, one stored load-out leaves the next save free and two
// make it cost. In the free case the price and its affordability keep their last values, so
// readers must look at the price type first.
void LoadOutModel::RecomputePrice() {
    const int owned = OwnedSlots();
    if (_models.Count() < owned) {
        _priceType.Set(SlotPriceType::Free);
    } else {
        _affordability.Clear();
        _priceType.Set(SlotPriceType::Currency);
        // With a base of 100 and a step of 50, the first slot costs 100 and the third 200. The
        // cast comes before the multiplication, so the product cannot overflow int.
        const ItemDto price{_config.SlotPrice.Id,
                            _config.SlotPrice.Amount + static_cast<std::int64_t>(_config.PriceIncreasePerSlot) *
                                                           _persistence.PurchasedSlotCount().Value(),
                            0};
        _price.Set(price);
        // The answer lives as long as it is held, so it is kept until the next price.
        _affordable = _transactions.GetCanProcessPayment(price, _affordability);
        _canAfford.Follow(_affordable).AddTo(_affordability);
    }
    _ownedSlots.Set(owned);
}

void LoadOutModel::Save() {
    if (_priceType.Value() == SlotPriceType::Currency) {
        if (!_canAfford.Value())
            return;
        // Paid before the slot is counted, because counting it recomputes the price. With three
        // stored and two owned, the list is still full after the purchase, and the price would
        // already be one step higher.
        _transactions.Process(TransactionData::Pay(_price.Value(), TransactionSource::BuyLoadOutSlot));
        _persistence.PurchaseSlot();
    }
    const int count = _persistence.LoadOutSlot().Count();
    // With two stored and three owned, index 2 is new and a load-out is added. With three stored
    // and three owned, as after the pass ended and a slot was bought, the last one is overwritten.
    const int index = count == OwnedSlots() ? count - 1 : count;
    _persistence.SaveLoadOutSlot(index, FormatText("{0} {1}", ScriptLocalization::loadOut(), count + 1));
}

BattlePassFullLoadOutModel::BattlePassFullLoadOutModel() : _slot(_persistence.GetLoadOutSlot()) {
    _panels.OnBeforeOpen()
        .Filter([](PanelView* view) { return dynamic_cast<LoadOutPanelView*>(view) != nullptr; })
        .Subscribe([this] { _slot.Set(_persistence.GetLoadOutSlot()); })
        .AddTo(_disposer);
    // With two default slots and one bought, the card shows at exactly three stored load-outs.
    CombineLatest([this](bool isActive, int stored,
                         int purchased) { return !isActive && stored == purchased + _config.DefaultSlotCount; },
                  _battlePass.IsActive(), _persistence.LoadOutSlot().ObserveCountChanged(true),
                  _persistence.PurchasedSlotCount())
        .Subscribe([this](bool isVisible) { _isVisible.Set(isVisible); })
        .AddTo(_disposer);
    // Pairing the old value with the new lets only a change from inactive to active through. With
    // two default slots, none bought and one extra, two stored load-outs leave room for the bonus
    // and three do not.
    _battlePass.IsActive()
        .Pairwise()
        .Filter([](const auto& change) { return !change.first && change.second; })
        .Subscribe([this] {
            const int stored = _persistence.LoadOutSlot().Count();
            if (_hasGivenBonus || !_panels.IsOpen<LoadOutPanelView>() ||
                stored >=
                    _persistence.PurchasedSlotCount().Value() + _config.DefaultSlotCount + _config.BattlePassBonusSlots)
                return;
            _hasGivenBonus = true;
            _persistence.SaveLoadOutSlot(stored, ScriptLocalization::loadOut_battle_pass_bonus());
        })
        .AddTo(_disposer);
}

} // namespace brackwold
