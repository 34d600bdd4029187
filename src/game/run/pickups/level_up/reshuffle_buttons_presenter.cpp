/*
 * Decides which of the panel's two reshuffle buttons is shown and what pressing it does. A change
 * in the model's type, price or affordability, in the no-ads state or in the connection leads to
 * one refresh, which reads the values afresh. Presses on either button lead to the same coroutine,
 * which runs the caller's callback; the exception is a gem reshuffle that the player can't pay
 * for, which opens the shop instead.
 */
#include "game/run/pickups/level_up/reshuffle_buttons_presenter.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/localisation/script_localization.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"
#include "game/run/pickups/level_up/power_up_selection_panel_view.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

/// Keeps a double tap from paying twice.
constexpr float LockSeconds = 1;

} // namespace

ReshuffleButtonsPresenter::ReshuffleButtonsPresenter(PowerUpSelectionPanelView& view, std::function<void()> reshuffle)
    : _view(view), _reshuffle(std::move(reshuffle)) {
    CombineLatestNonAlloc(_model.ReshuffleType(), _model.ReshuffleCost(), _model.CanAffordForGems(),
                          _noAds.NoAdsActive(), _network.IsConnected())
        .Subscribe([this] { Refresh(); })
        .AddTo(_disposer);
    _adButtons.Create(
        *_view.ReshuffleButtonAd, AdPlacement::ReshuffleUpgrades, [this] { ReshuffleUpgrades().Forget(); }, _disposer);
    _view.ReshuffleButtonNormal->OnButtonClicked().Subscribe([this] { OnNormalButtonClicked(); }).AddTo(_disposer);
    _view.NoAdsOfferBubble->OnButtonClicked().Subscribe([this] { _offers->ShowNoAdsOfferPopup(); }).AddTo(_disposer);
}

void ReshuffleButtonsPresenter::Refresh() {
    const ReshuffleLevelUpType type = _model.ReshuffleType().Value();
    // Once ads are removed, AvailableForAds counts as not needing one: the ordinary button then
    // appears in blue with the plain label, and a press reshuffles without an ad.
    const bool needsAd = type == ReshuffleLevelUpType::AvailableForAds && !_noAds.NoAdsActive().Value();
    const bool needsGems = type == ReshuffleLevelUpType::AvailableForGems;

    _view.ReshuffleGroup->SetActive(type != ReshuffleLevelUpType::NotAvailable);
    _view.ReshuffleButtonAd->SetVisible(needsAd);
    // _offers may be null. The click handler uses it without a test, so the bubble must stay
    // hidden in that case.
    _view.NoAdsOfferBubble->SetVisible(needsAd && _offers && _network.IsConnected().Value() &&
                                       _tutorial.IntroTutorialCompleted());

    ReactiveButton& button = *_view.ReshuffleButtonNormal;
    button.SetVisible(!needsAd);
    button.SetTheme(needsGems ? ButtonTheme::Purple : ButtonTheme::Blue);
    button.SetText(needsGems ? Formatter::Reshuffle(_model.ReshuffleCost().Value(), _model.CanAffordForGems().Value())
                             : ScriptLocalization::reshuffle());
}

void ReshuffleButtonsPresenter::OnNormalButtonClicked() {
    if (_model.ReshuffleType().Value() == ReshuffleLevelUpType::AvailableForGems && !_model.CanAffordForGems().Value())
        _shop.Show(ShopCategoryType::Gems);
    else
        ReshuffleUpgrades().Forget();
}

Task<> ReshuffleButtonsPresenter::ReshuffleUpgrades() {
    _reshuffle();
    // Read after the callback, which may have changed the type. A free reshuffle costs nothing, so
    // it skips the lock and can be repeated at once.
    if (_model.ReshuffleType().Value() == ReshuffleLevelUpType::Free)
        co_return;
    _view.ReshuffleButtonNormal->SetInteractable(false);
    co_await AwaitUnscaledSeconds(LockSeconds);
    _view.ReshuffleButtonNormal->SetInteractable(true);
}

} // namespace brackwold
