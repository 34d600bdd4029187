#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"

#include <string>

namespace brackwold {

/// The look of the offer details popup.
NAMED_ENUM(OfferDetailsPopupTheme, Default, HeroOffer, Yellow, Dungeon, WeaponSmithOffer, WeaponToken, TalentsOffer,
           ProgressionOffer, RunicPortalOffer, RotatingHeroShardsOffer);

/// What fills the popup's content area: tiles of what it grants, a text on a coloured box, or lines of what it grants.
NAMED_ENUM(OfferDetailsContentType, None = -1, RewardGroup, TextBox, VerticalRewardList);

/// One look of the popup. Colours are those of the text and boxes; the header is one of the dialog header sprites.
struct OfferDetailsThemeConfig {
    OfferDetailsContentType ContentType = OfferDetailsContentType::RewardGroup;
    SpriteRef Header{"ui/panel_header_purple"};
    /// Tints the body with the offer's own colour instead of the theme's.
    bool UseColorizedBackgroundFrame = false;
    Color BackgroundColor{1, 1, 1, 1};
    bool ShowParticles = false;
    bool ShowInfoButton = false;
    Color AlternateBgColor{1, 1, 1, 1};
    Color TitleColor{1, 1, 1, 1};

    RECORD(OfferDetailsThemeConfig, ContentType, Header, UseColorizedBackgroundFrame, BackgroundColor, ShowParticles,
           ShowInfoButton, AlternateBgColor, TitleColor);
};

/// The look of each theme value, and the looks that an offer may name as its own (`overrideTheme`).
struct OfferDetailsThemesConfig {
    OrderedDictionary<OfferDetailsPopupTheme, OfferDetailsThemeConfig> Themes;
    OrderedDictionary<std::string, OfferDetailsThemeConfig> Overrides;

    RECORD(OfferDetailsThemesConfig, Themes, Overrides);
};

} // namespace brackwold
