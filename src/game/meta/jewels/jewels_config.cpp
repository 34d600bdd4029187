/*
 * Answers what a kind of jewel is and how it looks at a level, and checks that the configured
 * content is whole. Icon and rarity share BandOf, so a level's picture and colours change
 * together.
 */
#include "game/meta/jewels/jewels_config.h"

#include "game/localisation/script_localization.h"

#include <algorithm>
#include <set>

namespace brackwold {

bool IsUnique(JewelType type) {
    // Compares places in the enum, so where a new kind is inserted decides whether it is unique.
    return type >= JewelType::DoublePhysicalProjectileChance;
}

std::string JewelSlotId::ToString() const {
    return fmt::format("{}-{}", static_cast<int>(EquipmentType), static_cast<int>(Rarity));
}

namespace {

// Inclusive tops in rising order, as the search takes the first that fits: level 3 gives band 0,
// level 4 band 1 and level 10 band 3.
constexpr int BandTops[] = {3, 6, 9, JewelsConfig::MaxJewelLevel};

std::size_t BandOf(int level) {
    const auto* band = std::ranges::find_if(BandTops, [level](int top) { return level <= top; });
    return band == std::end(BandTops) ? 0 : static_cast<std::size_t>(band - std::begin(BandTops));
}

} // namespace

std::string JewelData::Name() const {
    return Translate(NameKey);
}

const SpriteRef& JewelData::GetIcon(int level) const {
    // Static because a reference to it is returned.
    static const SpriteRef none;
    // With too few pictures the last one stands in: given two, level 10 uses index 1.
    return Icons.empty() ? none : Icons[std::min(BandOf(level), Icons.size() - 1)];
}

EquipmentRarity JewelData::GetRarity(int level) const {
    using enum EquipmentRarity;
    // Needs an entry for each of BandTops, as the index is not checked.
    constexpr EquipmentRarity Rarities[] = {Great, Rare, Epic, Legendary};
    return Rarities[BandOf(level)];
}

const JewelData* JewelsConfig::Find(JewelType type) const {
    const auto found = std::ranges::find(Jewels, type, &JewelData::Type);
    // Points into Jewels, so it holds only until that list changes.
    return found == Jewels.end() ? nullptr : &*found;
}

std::vector<std::string> JewelsConfig::Problems() const {
    std::vector<std::string> problems;
    std::set<JewelType> types;
    for (const JewelData& jewel : Jewels) {
        if (!types.insert(jewel.Type).second)
            problems.push_back(fmt::format("jewel {} is configured twice", jewel.Type));
        // The set drops repeated names, so four icons of which two are the same count as 3 and are
        // reported.
        std::set<std::string> pictures;
        for (const SpriteRef& icon : jewel.Icons)
            pictures.insert(icon.Name);
        if (jewel.Icons.size() != std::size(BandTops) || pictures.size() != jewel.Icons.size())
            problems.push_back(fmt::format("jewel {} needs a picture of its own for each band of levels", jewel.Type));
    }
    for (const JewelType type : EnumValues<JewelType>()) {
        if (!types.contains(type))
            problems.push_back(fmt::format("jewel {} is not configured", type));
    }
    // ExcludeFromGacha starts as true, so at least one plain kind has to clear it.
    const bool openToChests = std::ranges::any_of(
        Jewels, [](const JewelData& jewel) { return !jewel.ExcludeFromGacha && !IsUnique(jewel.Type); });
    if (!openToChests)
        problems.push_back("no plain jewel can come from a chest");
    using enum EquipmentRarity;
    // The order counts too: the same three rarities in another order are reported.
    if (SlotRarities != std::vector{Epic, Legendary, Mythic})
        problems.push_back("the sockets must be of the rarities Epic, Legendary and Mythic");
    return problems;
}

} // namespace brackwold
