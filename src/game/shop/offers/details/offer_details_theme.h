#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "base/records/record.h"
#include "engine/canvas/solid.h"
#include "engine/render/sprite_ref.h"

#include <string>

namespace brackwold {

/// The look of the offer details popup.
NAMED_ENUM(OfferDetailsPopupTheme, Default, HeroOffer, Yellow, Dungeon, WeaponSmithOffer, WeaponToken, TalentsOffer,
           ProgressionOffer, RunicPortalOffer, RotatingHeroShardsOffer);

/// What fills the popup's content area: tiles of what it grants, a text on a coloured box, or lines of what it grants.
NAMED_ENUM(OfferDetailsContentType, None = -1, RewardGroup, TextBox, VerticalRewardList);

/// A wash of colour over the popup's body, from `From` to `To`.
struct OfferDetailsGradient {
    Color From{1, 1, 1, 0};
    Color To{1, 1, 1, 0};
    GradientKind Kind = GradientKind::Vertical;

    RECORD(OfferDetailsGradient, From, To, Kind);
};

/// One look of the popup. Sizes are canvas units; the header is one of the dialog header sprites.
struct OfferDetailsThemeConfig {
    OfferDetailsContentType ContentType = OfferDetailsContentType::RewardGroup;
    /// The body, and the tintable frame that stands in for it when the offer brings its own colour.
    SpriteRef Background{"ui/panel"};
    SpriteRef Header{"ui/panel_header_purple"};
    bool HasBackgroundTop = false;
    /// A picture over the top of the body.
    SpriteRef BackgroundTop;
    bool UseColorizedBackgroundFrame = false;
    bool BackgroundHasGradient = false;
    OfferDetailsGradient BackgroundGradient;
    bool ShowParticles = false;
    bool ShowInfoButton = false;
    /// Above the contents, below the header.
    int PaddingTop = 0;
    float TitleTextHeight = 86.117f;
    /// The popup's place among the panels; opening still stacks it above whatever is open.
    int CanvasSortingOrder = 12;
    /// Moves the offer's picture up.
    float OfferImageVerticalOffset = 0;
    /// The backdrop behind the popup.
    Color RaycastBlockerColor{0, 0, 0, 0.6f};
    Color AlternateBgColor{1, 1, 1, 1};
    Color TitleColor{1, 1, 1, 1};

    RECORD(OfferDetailsThemeConfig, ContentType, Background, Header, HasBackgroundTop, BackgroundTop,
           UseColorizedBackgroundFrame, BackgroundHasGradient, BackgroundGradient, ShowParticles, ShowInfoButton,
           PaddingTop, TitleTextHeight, CanvasSortingOrder, OfferImageVerticalOffset, RaycastBlockerColor,
           AlternateBgColor, TitleColor);
};

/// The look of each theme value, and the looks that an offer may name as its own (`overrideTheme`).
struct OfferDetailsThemesConfig {
    OrderedDictionary<OfferDetailsPopupTheme, OfferDetailsThemeConfig> Themes;
    OrderedDictionary<std::string, OfferDetailsThemeConfig> Overrides;

    RECORD(OfferDetailsThemesConfig, Themes, Overrides);
};

} // namespace brackwold
