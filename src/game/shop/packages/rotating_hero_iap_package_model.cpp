/*
 * Turns the local date and the roster of locked heroes into the one hero on offer. Both the payout
 * and the enabled state rest on RenamingHeroIds, so they agree on who is left. Computing the
 * payout also stores the chosen hero, which HeroModel then hands out.
 */
#include "game/shop/packages/rotating_hero_iap_package_model.h"

#include "base/reactive/combine.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/run/player/heroes/hero_id_extensions.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

RotatingHeroIapPackageModel::RotatingHeroIapPackageModel(const IapDefinitionData& definition)
    : GenericOfferModel(definition) {}

void RotatingHeroIapPackageModel::Setup() {
    GenericOfferModel::Setup();
    // The count serves as a signal only. The list is built again each time, and the offer is off
    // once no hero is left in it.
    _heroes.UnlockedHeroesCount().Subscribe([this] { _enabled.Set(!RenamingHeroIds().empty()); }).AddTo(Disposer);
}

std::vector<HeroId> RotatingHeroIapPackageModel::RenamingHeroIds() const {
    std::vector<HeroId> remaining;
    for (const auto& [id, hero] : _heroes.Heroes())
        if (SoldInRotatingHeroOffer(id) && !hero->IsUnlocked().Value())
            remaining.push_back(id);
    return remaining;
}

// The unlocked count is dropped by the combining lambda; it is there so that an unlock computes
// the payout again on the same date.
ReactiveProperty<ItemList> RotatingHeroIapPackageModel::CreateReactivePayout(const ItemList&) {
    // The day and the roster decide: what the entry lists is ignored, and the hero is not scaled.
    return CombineLatest([](const DateTimeOffset& date, int) { return date; }, TimeProvider.LocalDateOnly(),
                         _heroes.UnlockedHeroesCount())
        .Map([this](const DateTimeOffset& date) { return ComputePayout(date); })
        .ToProperty(Disposer);
}

ItemList RotatingHeroIapPackageModel::ComputePayout(const DateTimeOffset& localDate) {
    const std::vector<HeroId> remaining = RenamingHeroIds();
    // Keeps the remainder below from dividing by zero. The hero chosen last stays in _currentHero,
    // though the payout is empty.
    if (remaining.empty())
        return {};
    // With three heroes left, day number 100 picks index 1. If one of them is unlocked that day,
    // 100 % 2 picks index 0 of the shorter list.
    _currentHero = remaining[static_cast<std::size_t>(localDate.DayNumber()) % remaining.size()];
    return {{_itemCatalog.GetHeroConfig(_currentHero).Id, 1, KHeroLevelInOffer}};
}

const ReactiveProperty<double>& RotatingHeroIapPackageModel::SecondsLeft() const {
    return _dailyReset.SecondsToReset();
}

IHeroModel& RotatingHeroIapPackageModel::HeroModel() const {
    return _heroes.GetHero(_currentHero);
}

} // namespace brackwold
