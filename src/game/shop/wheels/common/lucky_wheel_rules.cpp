/*
 * Draws a sector by weight, swaps heroes the player already owns for a substitute, and turns a
 * spin count into bar progress. The functions keep no state: generator, catalog and hero model
 * come in as arguments. The catalog tells whether an item is a hero, and the hero model then tells
 * whether it is unlocked.
 */
#include "game/shop/wheels/common/lucky_wheel_rules.h"

#include "base/log/log.h"
#include "base/random/i_random.h"
#include "base/text/strings.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

#include <algorithm>
#include <set>

namespace brackwold {

namespace {

bool IsHero(const ItemCatalog& catalog, const ItemDto& item) {
    return catalog.GetItem(item.Id).Item.ItemType == ItemType::Heroes;
}

// The item must be a hero, since its hero id is looked up unchecked; callers test IsHero first.
bool Owns(const ItemCatalog& catalog, const IHeroFeatureModel& heroes, const ItemDto& item) {
    return heroes.GetHero(catalog.GetItem(item.Id).Item.HeroId).IsUnlocked().Value();
}

} // namespace

bool LuckyWheelEntry::IsHeroReward(const ItemCatalog& catalog) const {
    return IsHero(catalog, Payout);
}

bool LuckyWheelSpinBonusEntry::IsHeroReward(const ItemCatalog& catalog) const {
    return IsHero(catalog, Payout);
}

std::string LuckyWheelBaseThemeConfig::ToLoadingScreenKey() const {
    return ToLower(EnumName(Theme));
}

void LogMissingTheme(int theme) {
    const auto value = static_cast<LuckyWheelTheme>(theme);
    LogError("No theme config found for theme {}",
             IsDefined(value) ? std::string(EnumName(value)) : std::to_string(theme));
}

int PickWeightedSector(const std::vector<LuckyWheelEntry>& sectors, IRandom& random) {
    int total = 0;
    for (const LuckyWheelEntry& sector : sectors)
        total += sector.Weight;
    int drawn = random.Next(0, total);
    for (std::size_t index = 0; index < sectors.size(); ++index) {
        // With weights 2, 0, 3 a draw of 2 leaves 0 after the first sector, fails 0 < 0 at the
        // second and lands on the third.
        if (drawn < sectors[index].Weight)
            return static_cast<int>(index);
        drawn -= sectors[index].Weight;
    }
    return static_cast<int>(sectors.size()) - 1;
}

ItemDto ReplaceOwnedHero(const ItemDto& payout, const ItemDto& alternative, const IScalableRewardsCalculator& scaling,
                         const ItemCatalog& catalog, const IHeroFeatureModel& heroes) {
    const ItemDto scaled = scaling.ReplaceDTOs(payout, ScalableMethod::Monetization, true);
    // The test runs on the scaled item, so what scaling returns decides, not the configured
    // payout.
    if (IsHero(catalog, scaled) && Owns(catalog, heroes, scaled))
        return scaling.ReplaceDTOs(alternative, ScalableMethod::Monetization, true);
    return scaled;
}

float SpinBonusProgress(const std::vector<int>& requiredSpins, int totalSpins) {
    if (requiredSpins.empty())
        return 0;
    const double share = 1.0 / static_cast<double>(requiredSpins.size());
    double progress = 0;
    int previous = 0;
    for (const int required : requiredSpins) {
        // With milestones 10 and 30 and 20 spins, the first adds 0.5 and the second 0.5 * (1 - 10
        // / 20), giving 0.75. The list must ascend, as each span is measured from the milestone
        // before.
        if (totalSpins < required) {
            progress += share * (1 - static_cast<double>(required - totalSpins) / (required - previous));
            break;
        }
        previous = required;
        progress += share;
    }
    return static_cast<float>(progress);
}

// Keeps the order and length of the batch. Heroes already owned are replaced too, and ownership is
// read now, so the batch must be mapped before it is granted.
ItemList MapRepeatedHeroes(const ItemList& rewards, const std::vector<LuckyWheelEntry>& sectors,
                           const ItemCatalog& catalog, const IHeroFeatureModel& heroes) {
    ItemList mapped;
    std::set<int> granted;
    for (const ItemDto& reward : rewards) {
        if (!IsHero(catalog, reward)) {
            mapped.push_back(reward);
            continue;
        }
        if (Owns(catalog, heroes, reward) || granted.contains(reward.Id)) {
            // The alternative goes in as configured, unscaled; a hero that no sector pays out
            // stays as it is.
            const auto sector =
                std::ranges::find(sectors, reward.Id, [](const LuckyWheelEntry& e) { return e.Payout.Id; });
            mapped.push_back(sector != sectors.end() ? sector->AlternativePayout : reward);
        } else {
            granted.insert(reward.Id);
            mapped.push_back(reward);
        }
    }
    return mapped;
}

} // namespace brackwold
