/*
 * Finds the rotating hero offer and keeps its tile up to date. The factory takes the first offer
 * of that type and, if there is one, creates a presenter and calls its Setup. From then on changes
 * of availability and of payout both lead to Show, which redraws the tile from the current values.
 * The countdown has its own disposer, _shown, so it can end while the tile's other subscriptions
 * go on.
 */
#include "game/shop/panel/tiles/rotating_hero_iap_package_presenter.h"

#include "base/inject/container.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/packages/i_rotating_hero_iap_package_model.h"
#include "game/shop/panel/tiles/hero_rotating_offer_tile_view.h"
#include "game/ui/format/time_formatter.h"

namespace brackwold {

// _offer and _hero are two interfaces of the same object. The reference cast throws std::bad_cast
// if the offer does not implement the second.
RotatingHeroIapPackagePresenter::RotatingHeroIapPackagePresenter(IGenericOfferModel& offer,
                                                                 HeroRotatingOfferTileView& view, IDisposer& disposer)
    : _offer(offer), _hero(dynamic_cast<IRotatingHeroIapPackageModel&>(offer)), _view(view), _disposer(disposer) {}

void RotatingHeroIapPackagePresenter::Setup() {
    _view.OfferButton->OnButtonClicked()
        .Subscribe([this] { _details.OpenForOffer(_offer, OfferPopupOpenBehaviour::Default); })
        .AddTo(_disposer);
    _offer.AvailableForPurchase().Subscribe([this] { Show(); }).AddTo(_disposer);
    _offer.Payouts().Subscribe([this] { Show(); }).AddTo(_disposer);
}

// Reads both values itself, so it does not matter which of the two changed first. An offer that is
// available but has an empty payout stays hidden, and its hero is not asked for.
void RotatingHeroIapPackagePresenter::Show() {
    // Ends the previous countdown, so that repeated calls do not pile up subscriptions and a
    // hidden tile has none.
    _shown.Clear();
    const bool available = _offer.AvailableForPurchase().Value() && !_offer.Payouts().Value().empty();
    _view.SetVisible(available);
    if (!available)
        return;
    const IHeroModel& hero = _hero.HeroModel();
    _view.Portrait->SetSprite(hero.Data().TilePortrait);
    _view.HeroName->SetText(hero.Data().Name());
    _offer.SecondsLeft()
        .Subscribe([this](double seconds) { _view.SetTimeLeftText(Formatter::ChangesIn(seconds)); })
        .AddTo(_shown);
}

void RotatingHeroIapPackagePresenterFactory::Create(Node& tile, IDisposer& disposer) {
    auto& view = tile.Require<HeroRotatingOfferTileView>();
    const IShopModel::Offers& offers = _shop.GenericOffersOfType(IapType::RotatingHeroOffer);
    // Decided once, on this call: with no offer the tile is hidden and no presenter is made to
    // show it later.
    if (offers.empty()) {
        view.SetVisible(false);
        return;
    }
    _container.CreateIn<RotatingHeroIapPackagePresenter>(disposer, *offers.front(), view, disposer).Setup();
}

} // namespace brackwold
