/*
 * Wires an offer to a button in the constructor: a tap opens the offer's popup, and the button's
 * visibility follows availability.
 */
#include "game/shop/offers/bubbles/guild_event_offer_bubble_presenter.h"

#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_guild_event_offer_package_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"

#include <string>

namespace brackwold {

GuildEventOfferBubblePresenter::GuildEventOfferBubblePresenter(IIapPackageModel& package, ReactiveButton& button,
                                                               IDisposer& disposer)
    : _offer(dynamic_cast<IGuildEventOfferPackageModel&>(package)) {
    // The handler holds this presenter, so the disposer must end no later than the presenter does.
    button.OnButtonClicked()
        .Subscribe([this] { _details.OpenForOffer(_offer, OfferPopupOpenBehaviour::Default); })
        .AddTo(disposer);
    _offer.AvailableForPurchase()
        .Subscribe([&button](bool available) { button.SetVisible(available); })
        .AddTo(disposer);
    // Set once: the text does not follow later changes.
    button.SetText(Formatter::Amount(_offer.AmountOwnTickets()));
}

} // namespace brackwold
