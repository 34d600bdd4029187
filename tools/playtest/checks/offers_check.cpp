#include "base/log/log.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/iap_definition_data.h"
#include "game/shop/catalogue/iap_unlock_condition_data.h"
#include "game/shop/offers/details/offer_details_theme.h"
#include "playtest/core/check.h"

#include <algorithm>

namespace brackwold {

namespace {

/// The themes that the details popup applies by the kind of offer, besides an offer's own override.
constexpr OfferDetailsPopupTheme AppliedThemes[] = {
    OfferDetailsPopupTheme::Default,          OfferDetailsPopupTheme::Dungeon,
    OfferDetailsPopupTheme::TalentsOffer,     OfferDetailsPopupTheme::ProgressionOffer,
    OfferDetailsPopupTheme::RunicPortalOffer,
};

void CheckOffers(Harness& game) {
    const OfferDetailsThemesConfig& themes = game.Resolve<const OfferDetailsThemesConfig>();
    for (const OfferDetailsPopupTheme theme : AppliedThemes)
        if (!themes.Themes.ContainsKey(theme))
            LogError("The offer details popup has no look for the theme {}", theme);
    for (const IapDefinitionData& entry : game.Resolve<const IIapCatalogue>().Iaps()) {
        // The area pack's bubble picks the furthest area by the chapter that unlocks it.
        if (entry.IapType() == IapType::ProgressionOffer &&
            std::ranges::none_of(entry.UnlockConditions(), [](const IapUnlockConditionData& condition) {
                return condition.Type() == IapUnlockType::ChapterUnlocked;
            }))
            LogError("Progression offer {} has no ChapterUnlocked condition", entry.Id());
        if (!entry.OverrideTheme().empty() && !themes.Overrides.ContainsKey(entry.OverrideTheme()))
            LogError("Offer {} names the look {}, which the offer details popup lacks", entry.Id(),
                     entry.OverrideTheme());
    }
}

const Registered<ContentCheck> Check({"offers", CheckOffers});

} // namespace

} // namespace brackwold
