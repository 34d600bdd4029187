/*
 * Turns a number of opened chests into equipment: each chest rolls a rarity through the base
 * class, then picks one catalog piece of that rarity with the random source the roll hands back.
 * The constructor gives the base the stored record of its chest type. After a purchase, both hooks
 * show the rewards and then publish the opening, but only the paid one also sets the bought flag
 * and completes the chest lesson.
 */
#include "game/meta/gacha/equipment_gacha_model.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/equipment_helper.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/gacha/abstract_gacha_model_impl.h"
#include "game/meta/gacha/gacha_persistences.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

template class AbstractGachaModel<EquipmentGachaData, IEquipmentGachaModel>;

namespace {

// A free function, as the base class takes the record in its constructor, before the model's own
// injected members exist.
IGachaPersistence& ChestRecord(const EquipmentGachaData& data) {
    ChestRecords<EquipmentGachaType>& chests = Inject();
    return chests.GetGachaPersistence(static_cast<int>(data.Type));
}

} // namespace

EquipmentGachaModel::EquipmentGachaModel(const EquipmentGachaData& data)
    : AbstractGachaModel(data, ChestRecord(data)) {}

ChestVisualType EquipmentGachaModel::GetChestVisualType(bool) const {
    // Every type but the golden chest is shown as silver, so a new type needs its own case here.
    return GetData().Type == EquipmentGachaType::GoldenChest ? ChestVisualType::Golden : ChestVisualType::Silver;
}

ItemList EquipmentGachaModel::GenerateRandomPayout(int amount) {
    std::vector<int> ownedMythics;
    for (const auto& [id, item] : _equipment.Inventory())
        if (item->Rarity() == EquipmentRarity::Mythic)
            ownedMythics.push_back(item->EquipmentId());
    // Built once before the loop, so each chest of a batch draws from the same candidates.
    const std::vector<const ItemData*> candidates =
        EquipmentHelper::GetPossibleRandomEquipmentDrop(_itemCatalog, ownedMythics);
    ItemList payout;
    for (int chest = 0; chest < amount; ++chest) {
        // Set by Roll and dereferenced without a check below, so the roll has to come first.
        IRandom* random = nullptr;
        const EquipmentRarity rarity = Roll(random);
        // A shuffle by one key a candidate, then the first: the one with the smallest key, the earlier on a tie.
        const ItemData* chosen = nullptr;
        double smallest = 0;
        for (const ItemData* candidate : candidates) {
            if (candidate->Item.EquipmentRarity != rarity)
                continue;
            // Each candidate of the rarity uses up one draw, whether it wins or not. With the keys
            // 0.7, 0.2 and 0.2 the second one wins: 0.2 is below 0.7, but the third key is not
            // below 0.2.
            const double key = random->NextDouble();
            if (!chosen || key < smallest) {
                chosen = candidate;
                smallest = key;
            }
        }
        // No candidate has the rolled rarity. The chest still pays one piece, the first equipment
        // of the catalog whatever its rarity, so the catalog must hold at least one.
        if (!chosen) {
            _logger.Error("Found no items of type {}", rarity);
            chosen = _itemCatalog.GetItemsOfType(ItemType::Equipment).front();
        }
        payout.push_back({chosen->Id, 1, 0});
    }
    return payout;
}

void EquipmentGachaModel::OnBought(const ItemList& items, int amount) {
    _chestRewardTrigger.DisplayGachaChestRewards(items, *this);
    _flagsPersistence.SetEquipmentBought();
    _tutorialModel[TutorialStepId::ClaimChest].Complete();
    _gameEventsModel.OnEquipmentChestOpened().OnNext({GetData().Type, amount});
}

void EquipmentGachaModel::OnBoughtWithAds(const ItemList& items) {
    _chestRewardTrigger.DisplayGachaChestRewards(items, *this);
    _gameEventsModel.OnEquipmentChestOpened().OnNext({GetData().Type, 1});
}

} // namespace brackwold
