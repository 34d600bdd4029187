#pragma once

#include "base/records/named_enum.h"

#include <string>

namespace brackwold {

/// The places of the popup queue that runs each time the player comes back to the main screen, in the order it tries
/// them. The first opens at once, over whatever is open; the others wait until no other panel is open, and the
/// last two only when the recurring offer popup is due as well.
NAMED_ENUM(InterstitialPopupSlot, EarlyLoginStreak, LuckyWheelNormal, BattlePassBuyAgain, LuckyDraw, OfferRoad);

/// A feature's entry in the popup queue. Bind one for a slot in the main-screen or savegame scope
/// (`BindInterfacesAsSingleTo<Model, ..., IInterstitialPopup>()`); the queue takes them all and asks them in slot
/// order. A slot with no entry is passed over.
class IInterstitialPopup {
public:
    virtual ~IInterstitialPopup() = default;

    virtual InterstitialPopupSlot Slot() const = 0;
    /// The feature asks for its popup now. The lucky draw asks only while something is left to draw.
    virtual bool ShouldShowPopup() const = 0;
    /// Opens the feature's panel; called by the queue right after ShouldShowPopup held.
    virtual void ShowPopup() = 0;
    /// What its popup is for now, as its event or season: the pace holds it back for that, and a hold for one that
    /// has ended does not pass on to the next. Empty for a popup of the feature alone.
    virtual std::string HeldFor() const { return {}; }
};

} // namespace brackwold
