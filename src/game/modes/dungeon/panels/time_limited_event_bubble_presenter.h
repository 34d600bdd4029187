#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"

#include <vector>

namespace brackwold {

class DungeonEventPanelView;
class IGenericOfferModel;
class IOfferDetailsPopupPanelPresenter;
class IShopModel;
class ReactiveButton;

/// The two offer bubbles of the league event's panel: the first purchasable offer unlocked by a medal on the left,
/// the first other league-event offer on the right. A bubble without an offer is hidden.
class TimeLimitedEventBubblePresenter final {
public:
    TimeLimitedEventBubblePresenter(DungeonEventPanelView& view, IDisposer& disposer);

private:
    void Follow(const std::vector<IGenericOfferModel*>& offers, ReactiveButton& bubble, ITransientDisposer& shown);
    void SetupOffer(const std::vector<IGenericOfferModel*>& offers, ReactiveButton& bubble, ITransientDisposer& shown);

    IShopModel& _shop = Inject();
    IOfferDetailsPopupPanelPresenter& _details = Inject();
    DungeonEventPanelView& _view;
    IDisposer& _disposer;
    TransientDisposer _left{_disposer};
    TransientDisposer _right{_disposer};
    std::vector<IGenericOfferModel*> _tierOffers;
    std::vector<IGenericOfferModel*> _otherOffers;
};

} // namespace brackwold
