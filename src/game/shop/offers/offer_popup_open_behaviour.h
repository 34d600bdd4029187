#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Why an offer's popup opens. The player asked for `Default`; `Interstitial` comes unasked between screens and ignores
/// a tap outside it for a moment; `Unlocked` shows an offer that has just unlocked, and hides its close button
/// meanwhile.
NAMED_ENUM(OfferPopupOpenBehaviour, Default, Interstitial, Unlocked);

/// How long an unasked popup holds its close controls back, in unscaled seconds.
inline constexpr double DisableRaycastBlockerButtonDuration = 2.0;

class IDisposer;
class PanelView;

/// Gives a popup the ways out that its opening allows: a tap beside it and its close button at once when asked for;
/// the tap beside it only after a moment when unasked; after an unlock, nothing for a moment and then the close button
/// alone. The delays end with `lifetime`.
void ApplyOpenBehaviour(PanelView& view, OfferPopupOpenBehaviour behaviour, IDisposer& lifetime);

} // namespace brackwold
