/*
 * Chooses the hero and pack of the daily hero-shard offer and stores the choice in the
 * persistence. Initialize runs the choice once, then again at each daily reset and each change in
 * the number of unlocked heroes. An enabled offer chosen on the same local day is kept, so
 * repeated runs do no harm.
 */
#include "game/shop/hero_shards/rotating_hero_shards_offer_determination_model.h"

#include "base/time/i_clock.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/online/i_server_time_provider.h"
#include "game/run/player/heroes/i_hero_feature_model.h"

namespace brackwold {

void RotatingHeroShardsOfferDeterminationModel::Initialize() {
    SetupInternal();
    _dailyReset.OnReset().Subscribe([this] { SetupInternal(); }).AddTo(_disposer);
    _heroes.UnlockedHeroesCount().Changes().Subscribe([this] { SetupInternal(); }).AddTo(_disposer);
}

// Leaves out locked heroes, those of the Special faction, and those already shown in this cycle or
// bought out.
std::vector<IHeroModel*> RotatingHeroShardsOfferDeterminationModel::EligibleHeroes() {
    std::vector<IHeroModel*> eligible;
    for (IHeroModel* hero : _heroes.Heroes().Values())
        if (hero->IsUnlocked().Value() && hero->Faction() != HeroFactionType::Special &&
            !_persistence.WasHeroUsedOrBoughtOutCompletely(hero->Id()))
            eligible.push_back(hero);
    return eligible;
}

void RotatingHeroShardsOfferDeterminationModel::SetupInternal() {
    const DateTimeOffset today = _clock.ToLocal(_serverTime.LastReceivedTime().Value()).Date();
    // A disabled offer does not stop here, so a hero unlocked later the same day can still bring
    // one.
    if (_persistence.IsEnabled().Value() && _clock.ToLocal(_persistence.SetupTime()).DayNumber() == today.DayNumber())
        return;
    // Switched off first, so that the offer stays off if no hero is found below.
    _persistence.SetEnabled(false);
    std::vector<IHeroModel*> eligible = EligibleHeroes();
    if (eligible.empty()) {
        // Every hero was shown: a new cycle begins.
        _persistence.ResetUsedHeroes();
        // Can still be empty, since the reset makes shown heroes available again but not those
        // with every pack bought.
        eligible = EligibleHeroes();
    }
    if (eligible.empty())
        return;
    // The highest level wins and a tie goes to the earlier hero: with levels 3, 7 and 7 the second
    // is chosen.
    IHeroModel* chosen = eligible.front();
    for (IHeroModel* hero : eligible)
        if (hero->Level().Value() > chosen->Level().Value())
            chosen = hero;
    if (const auto pack = _persistence.TryGetAvailableOfferTypeForHero(chosen->Id()))
        _persistence.SetActiveOffer(*pack, chosen->Id(), today);
}

} // namespace brackwold
