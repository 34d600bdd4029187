#pragma once

#include "base/inject/inject.h"
#include "game/run/player/hero_id.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// Where a hero can be won at the moment.
struct HeroOffer {
    /// As "unlock_in_adventure".
    std::string Term;
    TypeId Panel = nullptr;
};

/// The events that give heroes away: adventures, the lucky draw, the lucky wheel and the early login streak. Each
/// binds one; the hero panels take them all. While none is bound, the hero panels do not speak of events, and sell
/// their heroes for the alternative price.
class IHeroOffers {
public:
    virtual ~IHeroOffers() = default;

    virtual std::optional<HeroOffer> OfferOf(HeroId hero) const = 0;
};

/// The first event, in the order of binding, that offers the hero now.
inline std::optional<HeroOffer> FirstOfferOf(const std::vector<IHeroOffers*>& offers, HeroId hero) {
    for (const IHeroOffers* event : offers)
        if (std::optional<HeroOffer> offer = event->OfferOf(hero))
            return offer;
    return std::nullopt;
}

} // namespace brackwold
