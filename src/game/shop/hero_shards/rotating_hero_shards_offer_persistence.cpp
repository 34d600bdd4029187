/*
 * Keeps the rotation's state in the purchase savegame and answers which heroes and packs are still
 * open. A hero is closed for the cycle once shown, and for good once each pack is bought.
 * SetActiveOffer marks a hero as shown, AddBoughtHero lifts that mark and files the purchase, and
 * ResetUsedHeroes starts a new cycle.
 */
#include "game/shop/hero_shards/rotating_hero_shards_offer_persistence.h"

#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/shop/iap/iap_savegame.h"

#include <algorithm>

namespace brackwold {

namespace {

bool Holds(const std::vector<HeroId>& heroes, HeroId hero) {
    return std::ranges::find(heroes, hero) != heroes.end();
}

} // namespace

RotatingHeroShardsOfferPersistence::RotatingHeroShardsOfferPersistence()
    : _packOrder(_config.GetRotatingHeroShardsOfferTypes()),
      _currentHeroId(Record().CurrentHeroId),
      _isEnabled(Record().IsEnabled),
      _currentOfferType(Record().CurrentOfferType) {}

RotatingHeroShardsOfferSavegame& RotatingHeroShardsOfferPersistence::Record() const {
    return _savegame.RotatingHeroShardsOfferSavegame;
}

DateTimeOffset RotatingHeroShardsOfferPersistence::SetupTime() const {
    return Record().LastSetupTime;
}

// The shown list decides only while some pack is unbought. A hero who was shown and bought Small,
// with Medium left, gives false, since the purchase took the hero off that list.
bool RotatingHeroShardsOfferPersistence::WasHeroUsedOrBoughtOutCompletely(HeroId heroId) {
    for (const RotatingHeroShardsOfferType pack : _packOrder)
        if (!Holds(Record().BoughtHeroIdsByOffer[pack], heroId))
            return Holds(Record().LastShownHeroIds, heroId);
    return true;
}

// The first unbought pack in order: Small bought gives Medium, both bought give nothing. A pack
// without a list counts as unbought.
std::optional<RotatingHeroShardsOfferType>
RotatingHeroShardsOfferPersistence::TryGetAvailableOfferTypeForHero(HeroId heroId) {
    for (const RotatingHeroShardsOfferType pack : _packOrder) {
        const std::vector<HeroId>* bought = Record().BoughtHeroIdsByOffer.Find(pack);
        if (!bought || !Holds(*bought, heroId))
            return pack;
    }
    return std::nullopt;
}

void RotatingHeroShardsOfferPersistence::AddBoughtHero(RotatingHeroShardsOfferType offerType, HeroId heroId) {
    std::erase(Record().LastShownHeroIds, heroId);
    Record().BoughtHeroIdsByOffer[offerType].push_back(heroId);
}

// The flag is set after pack and hero, so whoever hears the rotation turn on finds both in place.
void RotatingHeroShardsOfferPersistence::SetActiveOffer(RotatingHeroShardsOfferType offerType, HeroId heroId,
                                                        DateTimeOffset date) {
    _currentOfferType.Set(offerType);
    _currentHeroId.Set(heroId);
    _isEnabled.Set(true);
    Record().LastShownHeroIds.push_back(heroId);
    Record().LastSetupTime = date;
}

// Purchases stay, so a bought-out hero remains closed in the new cycle.
void RotatingHeroShardsOfferPersistence::ResetUsedHeroes() {
    Record().LastShownHeroIds.clear();
}

} // namespace brackwold
