/*
 * Keeps the tile of a hero-shard offer in step with its model. The constructor gives the offer to
 * the base presenter and then adds its own subscriptions. A change of the enabled flag or of the
 * hero runs UpdateView, while the countdown writes only the banner.
 */
#include "game/shop/panel/tiles/shop_rotating_hero_shards_offer_presenter.h"

#include "base/reactive/combine.h"
#include "game/app/time/whole_seconds.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/hero_shards/i_rotating_hero_shards_offer_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/panel/tiles/shop_rotating_hero_shards_offer_view.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

ShopRotatingHeroShardsOfferPresenter::ShopRotatingHeroShardsOfferPresenter(IRotatingHeroShardsOfferModel& model,
                                                                           ShopRotatingHeroShardsOfferView& view,
                                                                           IDisposer& disposer)
    : ShopSimpleIapPackagePresenter(view, model.Offer(), disposer), _view(view), _model(model), _offer(model.Offer()) {
    CombineLatestNonAlloc(_offer.Enabled(), _model.CurrentHeroId()).Subscribe([this] { UpdateView(); }).AddTo(disposer);
    WholeSecondsLeft(_offer.SecondsLeft())
        .Subscribe([this](double seconds) { _view.BannerText(Formatter::LongTime(seconds)); })
        .AddTo(disposer);
    // Fills the tile at once, so its first state does not depend on the subscription above firing
    // straight away.
    UpdateView();
}

void ShopRotatingHeroShardsOfferPresenter::UpdateView() {
    const bool enabled = _offer.Enabled().Value();
    _view.Visible(enabled);
    // A hidden tile keeps its old texts; enabling the offer runs this method again and refreshes
    // them.
    if (!enabled)
        return;
    _view.Name(_model.TitleText());
    _view.RewardText(_model.GetRewardText(_heroShardsConfig.ShopPanelSettings));
    _view.HeroSpriteReference(_model.HeroModel().Data().HeroPortrait);
}

} // namespace brackwold
