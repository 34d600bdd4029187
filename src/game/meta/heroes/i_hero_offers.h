#pragma once

#include "base/inject/inject.h"
#include "game/run/player/hero_id.h"

#include <optional>
#include <string>

namespace brackwold {

/// Where a hero can be won at the moment.
struct HeroOffer {
    /// As "unlock_in_adventure".
    std::string Term;
    TypeId Panel = nullptr;
};

/// The events that give heroes away: adventures, the lucky draw, the lucky wheel and the early login streak. While
/// nothing is bound as this, the hero panels do not speak of events, and sell their heroes for the alternative price.
class IHeroOffers {
public:
    virtual ~IHeroOffers() = default;

    virtual std::optional<HeroOffer> OfferOf(HeroId hero) const = 0;
};

} // namespace brackwold
