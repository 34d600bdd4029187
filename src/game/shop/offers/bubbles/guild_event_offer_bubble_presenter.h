#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IGuildEventOfferPackageModel;
class IIapPackageModel;
class IOfferDetailsPopupPanelPresenter;
class ReactiveButton;

/// The guild event offer's button: shown while the offer is on sale, with the tickets that it gives, and a tap opens
/// the offer.
class GuildEventOfferBubblePresenter {
public:
    /// Throws std::bad_cast for a package of another kind.
    GuildEventOfferBubblePresenter(IIapPackageModel& package, ReactiveButton& button, IDisposer& disposer);

private:
    IOfferDetailsPopupPanelPresenter& _details = Inject();
    IGuildEventOfferPackageModel& _offer;
};

} // namespace brackwold
