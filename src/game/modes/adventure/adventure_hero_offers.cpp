/*
 * Offers a hero by checking the adventure and unlock models afresh on each call, so the answer
 * follows their state without any cache.
 */
#include "game/modes/adventure/adventure_hero_offers.h"

#include "game/modes/adventure/adventure_settings.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/panels/adventure_panel.h"

namespace brackwold {

std::optional<HeroOffer> AdventureHeroOffers::OfferOf(HeroId hero) const {
    const AdventureSettings* current = _adventure.CurrentAdventure();
    // The null check has to come first, as the last test reads the hero through current.
    if (!current || !_unlock.Unlocked().Value() || _adventure.State().Value() != AdventureStateType::Active ||
        current->Hero() != hero)
        return std::nullopt;
    return HeroOffer{.Term = "unlock_in_adventure", .Panel = TypeIdOf<AdventurePanelView>};
}

} // namespace brackwold
