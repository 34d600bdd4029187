#pragma once

#include "game/meta/heroes/i_hero_offers.h"

namespace brackwold {

class IAdventureModel;
class IAdventureUnlockModel;

/// The running adventure gives its hero away: while it is open to the player and under way, the hero panels send
/// whoever wants that hero to the adventure.
class AdventureHeroOffers final : public IHeroOffers {
public:
    std::optional<HeroOffer> OfferOf(HeroId hero) const override;

private:
    const IAdventureModel& _adventure = Inject();
    const IAdventureUnlockModel& _unlock = Inject();
};

} // namespace brackwold
