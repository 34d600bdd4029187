/*
 * Looks up rows of the equipment tables, mostly by scanning from the front so that the first match
 * wins, and checks those tables for gaps. What a missing row leads to depends on the lookup: null,
 * zero, a fallback row or an exception. Pointers and references handed out point into the tables,
 * apart from one static empty row, and last only until the tables change. `Problems` looks for the
 * gaps that the fallbacks would otherwise cover up.
 */
#include "game/meta/equipment/equipment_config.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

// The result is a reference, so the empty case needs a row that outlives the call: the static one,
// with base and increase both 0. That check has to come before the `front()` fallback, which is
// undefined on an empty vector.
const EquipmentMainEffectValue& EquipmentMainEffectData::ValueOf(EquipmentRarity rarity) const {
    static const EquipmentMainEffectValue none;
    if (ValuesPerRarity.empty())
        return none;
    const auto found = std::ranges::find(ValuesPerRarity, rarity, &EquipmentMainEffectValue::Rarity);
    return found == ValuesPerRarity.end() ? ValuesPerRarity.front() : *found;
}

const EquipmentData* EquipmentConfig::FindItem(int id) const {
    const auto found = std::ranges::find(Items, id, &EquipmentData::Id);
    return found == Items.end() ? nullptr : &*found;
}

// Fills in a copy, so the configured row stays as it is. When the slot has no entry in
// `MainEffects`, the copy keeps what the row held.
EquipmentData EquipmentConfig::ItemWithMainEffect(int id) const {
    const EquipmentData* found = FindItem(id);
    if (!found)
        throw std::out_of_range(fmt::format("No equipment {}", id));
    EquipmentData item = *found;
    if (const EquipmentMainEffectData* main = MainEffects.Find(item.Type))
        item.MainEffect = *main;
    return item;
}

const EquipmentSetData* EquipmentConfig::FindSet(EquipmentSetId id) const {
    if (id == EquipmentSetId::None)
        return nullptr;
    const auto found = std::ranges::find(Sets, id, &EquipmentSetData::Id);
    return found == Sets.end() ? nullptr : &*found;
}

const EquipmentSetData* EquipmentConfig::FindActiveSet(std::span<const EquipmentSetId> worn) const {
    for (const EquipmentSetId set : worn) {
        // With worn sets A, A, B, A, A the count of A is 4 and A is looked up; with A, A, B, B
        // nothing reaches 4. Without the `None` test, four pieces without a set would end the
        // search with null even if a full set came later.
        if (set != EquipmentSetId::None && std::ranges::count(worn, set) >= FullSetCount)
            return FindSet(set);
    }
    return nullptr;
}

int EquipmentConfig::GetLevelCap(EquipmentRarity rarity) const {
    const auto found = std::ranges::find(Rarities, rarity, &EquipmentRarityMapping::Rarity);
    return found == Rarities.end() ? 0 : found->LevelCap;
}

namespace {

const EquipmentRarityMapping& MappingOf(const std::vector<EquipmentRarityMapping>& rarities, EquipmentRarity rarity) {
    const auto found = std::ranges::find(rarities, rarity, &EquipmentRarityMapping::Rarity);
    if (found == rarities.end())
        throw std::out_of_range(fmt::format("No rarity mapping for {}", rarity));
    return *found;
}

} // namespace

const SpriteRef& EquipmentConfig::GetOfferFrame(EquipmentRarity rarity) const {
    return MappingOf(Rarities, rarity).OfferFrame;
}

Color EquipmentConfig::GetOfferParticleColor(EquipmentRarity rarity) const {
    return MappingOf(Rarities, rarity).OfferParticleColor;
}

EquipmentCostData EquipmentConfig::GetUpgradeCost(int level) const {
    if (UpgradeCostPerLevel.empty())
        return {};
    // Level 1 reads entry 0. With three entries, level 9 gives 8 and is clamped to 2, while level
    // 0 gives -1 and is raised to 0. An empty table has to be handled before this, as `std::clamp`
    // needs an upper bound that is not below the lower one.
    const int index = std::clamp(level - 1, 0, static_cast<int>(UpgradeCostPerLevel.size()) - 1);
    return UpgradeCostPerLevel[index];
}

std::vector<std::string> EquipmentConfig::Problems() const {
    std::vector<std::string> problems;
    std::set<int> ids;
    for (const EquipmentData& item : Items) {
        if (!ids.insert(item.Id).second)
            problems.push_back(fmt::format("equipment {} is configured twice", item.Id));
        if (item.SetId != EquipmentSetId::None && !FindSet(item.SetId))
            problems.push_back(
                fmt::format("equipment {} belongs to set {}, which is not configured", item.Id, item.SetId));
    }
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        const EquipmentMainEffectData* main = MainEffects.Find(type);
        for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
            // Searches the rows directly because `ValueOf` would answer with the first row and
            // hide the gap. A slot with no main effect at all gives one line per rarity.
            if (!main || std::ranges::find(main->ValuesPerRarity, rarity, &EquipmentMainEffectValue::Rarity) ==
                             main->ValuesPerRarity.end())
                problems.push_back(fmt::format("slot {} has no main effect at rarity {}", type, rarity));
        }
    }
    int previousCap = 0;
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        const int cap = GetLevelCap(rarity);
        // Caps of 10, 20, 20 report the third. A rarity without a mapping reads as cap 0, so it is
        // reported here as well.
        if (cap <= previousCap)
            problems.push_back(fmt::format("the level cap of rarity {} does not rise above the one before", rarity));
        previousCap = cap;
    }
    const EquipmentBlacksmithSettings& blacksmith = BlacksmithSettings;
    for (int rarity = 0; rarity <= static_cast<int>(blacksmith.MaximumExchangeAllowedRarity); ++rarity) {
        if (std::ranges::find(blacksmith.ExchangeCostPerRarity, static_cast<EquipmentRarity>(rarity),
                              &EquipmentRarityBonusData::EquipmentRarity) == blacksmith.ExchangeCostPerRarity.end())
            problems.push_back(
                fmt::format("the exchange has no price at rarity {}", static_cast<EquipmentRarity>(rarity)));
    }
    return problems;
}

} // namespace brackwold
