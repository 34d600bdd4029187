/*
 * Works out hero prices by formula and lists the heroes in display order.
 */
#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

int HeroCostRule::At(int steps) const {
    const double exact = Base + Linear * steps + Square * steps * steps;
    // Halves round away from zero, and Step must not be 0. With a Step of 50, 1234 becomes 24.68
    // steps, then 25, then 1250.
    return static_cast<int>(std::lround(exact / Step)) * Step;
}

std::vector<const CharacterData*> HeroConfig::Heroes() const {
    std::vector<const CharacterData*> heroes;
    for (const auto& [id, data] : HeroesById)
        heroes.push_back(&data);
    std::ranges::stable_sort(heroes, {}, [this](const CharacterData* hero) {
        // An id missing from HeroSorting comes last in its faction.
        return std::pair(hero->Faction, std::ranges::find(HeroSorting, hero->Id));
    });
    return heroes;
}

HeroUpgradeCostData HeroConfig::UpgradeCostAt(int level) const {
    const int steps = std::max(level - 1, 0);
    return {UpgradeCoins.At(steps), UpgradeOrbs.At(steps), ResetPriceInGems.At(steps)};
}

} // namespace brackwold
