/*
 * Compares the equipment and jewel tuning with what savegames, the item catalogue and the fallback
 * texts expect of it. The registered check first logs the problems that the two configs find in
 * themselves, then runs the narrower checks in turn. These only read the configs and keep no state
 * between them, so a failure in one does not hide the next. Old savegames set two of the rules:
 * which id sits in which slot, and what a level step costs.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/text_catalog.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/persistence/migrations/old_savegame.h"
#include "playtest/core/check.h"

#include <algorithm>
#include <set>

namespace brackwold {

namespace {

constexpr int SetCount = 5;
// Levels run up to this cap, so the last upgrade step starts at level 119.
constexpr int HighestCap = 120;
constexpr int UniqueJewelCount = 12;

void CheckItems(const EquipmentConfig& config) {
    // The position in this list is the equipment's id and the value is its slot. Ids therefore run
    // from 0 without gaps, and moving an item to another id or slot breaks the match with stored
    // equipment.
    const std::span<const int> slots = SlotsOfStoredEquipment();
    if (config.Items.size() != slots.size())
        LogError("There are {} items of equipment, and savegames know {}", config.Items.size(), slots.size());
    for (int id = 0; id < std::ssize(slots); ++id) {
        const EquipmentData* item = config.FindItem(id);
        // The null test must come first, as a missing id has no Type to read.
        if (!item || static_cast<int>(item->Type) != slots[id])
            LogError("Equipment {} must be configured, in slot {}", id, static_cast<EquipmentType>(slots[id]));
    }
    // The first item sets the number that the others are measured against. The test for an empty
    // list is needed because front() on an empty container is undefined.
    const std::size_t effects = config.Items.empty() ? 0 : config.Items.front().RarityEffects.size();
    for (const EquipmentData& item : config.Items) {
        if (item.RarityEffects.size() != effects)
            LogError("Equipment {} has {} rarity effects, and the others {}", item.Id, item.RarityEffects.size(),
                     effects);
    }
}

/// Rewards, fuses and exchanges name items by their catalogue entry at one rarity, and every tile shows a picture.
void CheckCatalogue(const Harness& game, const EquipmentConfig& config) {
    const auto& catalog = game.Resolve<const ItemCatalog>();
    for (const EquipmentData& item : config.Items) {
        if (item.Icon.empty())
            LogError("Equipment {} has no picture", item.Id);
        // Each item needs an entry at each rarity, also at those that it may never be found in,
        // because the lookup goes by id and rarity together.
        for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
            // The key is built from the same three fields that tell one entry from another, and
            // its Name() is what the catalogue is searched by.
            const Item key{.ItemType = ItemType::Equipment, .EquipmentId = item.Id, .EquipmentRarity = rarity};
            const ItemData* entry = catalog.FindByKey(key.Name());
            if (!entry)
                LogError("The catalogue has no {}", key.Name());
            else if (entry->Icon.Name != item.Icon)
                LogError("The catalogue shows {} with {}, and the equipment with {}", key.Name(), entry->Icon.Name,
                         item.Icon);
        }
    }
}

void CheckSets(const EquipmentConfig& config) {
    if (config.Sets.size() != SetCount)
        LogError("There are {} sets, not {}", config.Sets.size(), SetCount);
    for (const EquipmentSetData& set : config.Sets) {
        // Pieces are counted twice over, as a number and as distinct slots. Six pieces with two in
        // the same slot give pieces 6 but only 5 slots, and are reported; a seventh piece is
        // caught by the plain count.
        std::set<EquipmentType> slots;
        int pieces = 0;
        for (const EquipmentData& item : config.Items) {
            if (item.SetId == set.Id) {
                slots.insert(item.Type);
                ++pieces;
            }
        }
        if (set.Id == EquipmentSetId::None || pieces != 6 || slots.size() != 6)
            LogError("Set {} needs one piece in each slot", set.Id);
    }
    // The loop above starts from the sets, so it would pass over an item that belongs to none.
    if (std::ranges::any_of(config.Items, [](const auto& item) { return item.SetId == EquipmentSetId::None; }))
        LogError("Every item belongs to a set");
}

void CheckLevels(const EquipmentConfig& config) {
    if (config.GetLevelCap(EquipmentRarity::Mythic) != HighestCap)
        LogError("The highest rarity's cap is {}, not {}", config.GetLevelCap(EquipmentRarity::Mythic), HighestCap);
    // A level stands for the step to the next one, so the loop covers 1 to 119 and stops before
    // the cap. Changing the upgrade costs in the config alone makes this fail, since
    // RefundedStepCost keeps its own numbers for migrated savegames.
    for (int level = 1; level < HighestCap; ++level) {
        const auto [coins, scrolls] = RefundedStepCost(level);
        const EquipmentCostData cost = config.GetUpgradeCost(level);
        if (cost.Coins != coins || cost.Scrolls != scrolls)
            LogError("The step from level {} costs {} coins and {} scrolls, but savegames were refunded {} and {}",
                     level, cost.Coins, cost.Scrolls, coins, scrolls);
    }
    // MainEffects is a map, and the stat is in its values. Which slot carries the effect does not
    // matter here.
    const auto onStat = [&](StatType stat) {
        return std::ranges::any_of(config.MainEffects,
                                   [&](const auto& entry) { return entry.second.StatType == stat; });
    };
    if (!onStat(StatType::CharacterHealth) || !onStat(StatType::WeaponDamage))
        LogError("One slot's main effect is on health and one on damage");
}

void CheckTexts(const Harness& game, const EquipmentConfig& equipment, const JewelsConfig& jewels) {
    const auto& texts = game.Resolve<Assets>().Shared<TextCatalog>();
    // The name keys of items, sets and jewels are gathered first, so that one loop looks them all
    // up.
    std::vector<std::string> keys;
    keys.reserve(equipment.Items.size() + equipment.Sets.size() + jewels.Jewels.size());
    for (const EquipmentData& item : equipment.Items)
        keys.push_back(item.NameKey);
    for (const EquipmentSetData& set : equipment.Sets)
        keys.push_back(set.NameKey);
    for (const JewelData& jewel : jewels.Jewels)
        keys.push_back(jewel.NameKey);
    for (const std::string& key : keys) {
        // Only the fallback language is asked; a gap in another language is not reported here.
        if (!texts.Find(TextCatalog::FallbackLanguage, key))
            LogError("The text {} is missing", key);
    }
}

void CheckGear(Harness& game) {
    const auto& equipment = game.Resolve<const EquipmentConfig>();
    const auto& jewels = game.Resolve<const JewelsConfig>();
    for (const std::string& problem : equipment.Problems())
        LogError("Equipment: {}", problem);
    for (const std::string& problem : jewels.Problems())
        LogError("Jewels: {}", problem);
    CheckItems(equipment);
    CheckCatalogue(game, equipment);
    CheckSets(equipment);
    CheckLevels(equipment);
    CheckTexts(game, equipment, jewels);
    // Counts over the values of the enum and not over the configured jewels, so a new unique kind
    // must also raise UniqueJewelCount.
    if (std::ranges::count_if(EnumValues<JewelType>(), IsUnique) != UniqueJewelCount)
        LogError("{} kinds of jewel are unique", UniqueJewelCount);
}

const Registered<ContentCheck> Gear({"gear", CheckGear});

} // namespace

} // namespace brackwold
