/*
 * Keeps one tile in step with the current card offer. Setup subscribes to the offer and to whether
 * it is on, and a change of either runs Show, which sets the tile up again. What belongs to a
 * single showing goes into the transient disposer, while the two outer subscriptions last as long
 * as the disposer passed in.
 */
#include "game/shop/panel/tiles/weapon_smith_token_offer_bundle_iap_package_presenter.h"

#include "game/meta/weapon_smith/i_weapon_smith_card_offer_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/panel/tiles/shop_iap_package_presenter_factory.h"
#include "game/shop/panel/tiles/weapon_card_offer_texts.h"
#include "game/shop/panel/tiles/weapon_card_offer_views.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

WeaponSmithTokenOfferBundleIapPackagePresenter::WeaponSmithTokenOfferBundleIapPackagePresenter(
    WeaponSmithTokenOfferBundleIapPackageView& view, IDisposer& disposer)
    : _view(view), _disposer(disposer) {}

void WeaponSmithTokenOfferBundleIapPackagePresenter::Setup() {
    _cardOffer.CurrentOffer().Subscribe([this] { Show(); }).AddTo(_disposer);
    _cardOffer.IsOfferOn().Subscribe([this] { Show(); }).AddTo(_disposer);
}

void WeaponSmithTokenOfferBundleIapPackagePresenter::Show() {
    // Comes before the early return, so that hiding the tile also ends the last offer's price
    // presenter and countdown, which would otherwise keep writing to the same view.
    _transientDisposer.Clear();
    IGenericOfferModel* offer = _cardOffer.CurrentOffer().Value();
    const bool on = offer && _cardOffer.IsOfferOn().Value();
    _view.SetVisible(on);
    if (!on)
        return;
    _tiles.CreateSimplePackagePresenter(*offer, _view.SimplePackageView(), _transientDisposer);
    ShowWeaponCardOffer(_view.Content(), *offer, _cardOffer.CurrentWeaponId().Value(),
                        _cardOffer.CurrentCardIsJoker().Value(), _items, _heroes);
    // A forge offer runs for its day, not on a clock of its own; only a timed one counts down.
    _view.Content().SetTimerVisible(offer->IsTimeLimited());
    if (offer->IsTimeLimited())
        offer->SecondsLeft()
            .Subscribe([this](double seconds) {
                _view.Content().SetTimer(Formatter::OfferExpiresIn(seconds));
                // The countdown hides the tile itself at 0 seconds, without waiting for the model
                // to report the offer as off.
                _view.SetVisible(seconds > 0);
            })
            .AddTo(_transientDisposer);
}

} // namespace brackwold
