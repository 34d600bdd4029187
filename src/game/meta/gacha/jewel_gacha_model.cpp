/*
 * Rolls the jewel chest's contents and hands what was bought to the reward trigger. The base class
 * works on the record that ChestRecord finds for the chest's type. GenerateRandomPayout first
 * settles which jewels may drop, from the config, the catalogue and the player's inventory, then
 * rolls each chest against that one list.
 */
#include "game/meta/gacha/jewel_gacha_model.h"

#include "game/meta/gacha/abstract_gacha_model_impl.h"
#include "game/meta/gacha/gacha_persistences.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"

namespace brackwold {

// An explicit instantiation needs the template's member definitions in sight, hence the include of
// the impl header.
template class AbstractGachaModel<JewelGachaData, IJewelGachaModel>;

namespace {

// A free function, because it runs while the base is being constructed, before this class's
// injected members exist.
IGachaPersistence& ChestRecord(const JewelGachaData& data) {
    ChestRecords<JewelGachaType>& chests = Inject();
    return chests.GetGachaPersistence(static_cast<int>(data.Type));
}

} // namespace

JewelGachaModel::JewelGachaModel(const JewelGachaData& data) : AbstractGachaModel(data, ChestRecord(data)) {}

AdPlacement JewelGachaModel::GetAdPlacement() const {
    throw std::logic_error("JewelGachaModel is not supported");
}

ItemList JewelGachaModel::GenerateRandomPayout(int amount) {
    // A unique kind that the player holds at the top level would be of no use.
    std::vector<JewelType> excluded;
    for (const JewelData& jewel : _jewelsConfig.Jewels) {
        if (!IsUnique(jewel.Type))
            continue;
        // One copy at the top level is enough; the break also keeps a kind from being listed
        // twice.
        for (const auto& [id, held] : _jewels.Inventory())
            if (held->JewelType() == jewel.Type && held->Level().Value() >= IJewelItemModel::MaxLevel) {
                excluded.push_back(jewel.Type);
                break;
            }
    }
    std::vector<const ItemData*> candidates;
    for (const ItemData* item : _itemCatalog.GetItemsOfType(ItemType::Jewels)) {
        // An item without a config entry is dropped, as is one marked out of the gacha.
        const JewelData* jewel = _jewelsConfig.Find(item->Item.JewelType);
        if (jewel && !jewel->ExcludeFromGacha && std::ranges::find(excluded, jewel->Type) == excluded.end())
            candidates.push_back(item);
    }
    const bool anyUnique =
        std::ranges::any_of(candidates, [](const ItemData* item) { return IsUnique(item->Item.JewelType); });
    ItemList payout;
    for (int chest = 0; chest < amount; ++chest) {
        IRandom* random = nullptr;
        // Roll also sets `random`, the generator for the next two draws.
        const int level = Roll(random);
        // Drawn every time, so that each chest takes three draws whatever the chance.
        const double special = random->NextDouble();
        // With a chance of 0.1, a draw of 0.05 gives a unique jewel and 0.5 an ordinary one;
        // without unique candidates both give an ordinary one.
        const bool unique = special <= static_cast<double>(_jewelsConfig.SpecialChance) && anyUnique;
        std::vector<const ItemData*> pool;
        for (const ItemData* candidate : candidates)
            if (IsUnique(candidate->Item.JewelType) == unique)
                pool.push_back(candidate);
        const ItemData* jewel = random->Pick(pool);
        payout.push_back({jewel->Id, 1, level});
    }
    return payout;
}

void JewelGachaModel::OnBought(const ItemList& items, int) {
    _chestRewardTrigger.DisplayGachaChestRewards(items, *this);
}

void JewelGachaModel::OnBoughtWithAds(const ItemList& items) {
    _chestRewardTrigger.DisplayGachaChestRewards(items, *this);
}

} // namespace brackwold
