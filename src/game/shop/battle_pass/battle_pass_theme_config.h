#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"

#include <string>

namespace brackwold {

/// A season's look: the pass panel's header and the sprites and veils of its rows. The veils are colours laid over a
/// reward column: collected, in progress, or still ahead.
struct BattlePassThemeConfig {
    /// Drawn over the header; none leaves the header plain.
    SpriteRef HeaderOverlay;
    SpriteRef Header;
    SpriteRef HeaderPremium;
    /// Coins rain behind the header, harder while the premium pass is owned.
    bool HasCoinFall = false;
    /// The fill of the bar that joins the tiers.
    SpriteRef ProgressBar;
    SpriteRef LevelCollected;
    SpriteRef LevelInProgress;
    SpriteRef LevelReady;
    SpriteRef BackgroundItemPremium;
    Color OverlayCollectedPremium;
    Color OverlayInProgressPremium;
    Color OverlayFuturePremium;
    SpriteRef BackgroundItemFree;
    Color OverlayCollectedFree;
    Color OverlayInProgressFree;
    Color OverlayFutureFree;
    SpriteRef LastTierItemBackground;

    RECORD(BattlePassThemeConfig, HeaderOverlay, Required(Header), Required(HeaderPremium), HasCoinFall,
           Required(ProgressBar), Required(LevelCollected), Required(LevelInProgress), Required(LevelReady),
           Required(BackgroundItemPremium), Required(OverlayCollectedPremium), Required(OverlayInProgressPremium),
           Required(OverlayFuturePremium), Required(BackgroundItemFree), Required(OverlayCollectedFree),
           Required(OverlayInProgressFree), Required(OverlayFutureFree), Required(LastTierItemBackground));

    const SpriteRef& GetHeader(bool isPremium) const { return isPremium ? HeaderPremium : Header; }
};

using IBattlePassThemeConfig = BattlePassThemeConfig;

/// Every season's look by name; a season names the one it wears.
struct BattlePassThemesConfig {
    OrderedDictionary<std::string, BattlePassThemeConfig> Themes;

    RECORD(BattlePassThemesConfig, Required(Themes));

    /// Null for a name that no theme has.
    const BattlePassThemeConfig* Find(const std::string& name) const { return Themes.Find(name); }
};

} // namespace brackwold
