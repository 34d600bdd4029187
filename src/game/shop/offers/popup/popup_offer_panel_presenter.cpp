#include "game/shop/offers/popup/popup_offer_panel_presenter.h"

#include "base/tasks/waits.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/offers/i_interstitial_popup.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/panel/tiles/no_ads_package_description_setter.h"
#include "game/shop/panel/tiles/shop_iap_package_presenter_factory.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

void PopupOfferPanelPresenter::Initialize() {
    _raycastCloseButtonEnableTimer = &_timers.Create(TimeType::Unscaled, Lifetime());
    _scenes.OnSceneInitialized()
        .Filter([this](SceneIndex scene) { return scene == SceneIndex::Main && !_progress.RunInProgress(); })
        .Subscribe([this] { ShowAfterAFrame().Forget(); })
        .AddTo(Lifetime());
    _model.OnShowOffer()
        .Subscribe([this](IIapPackageModel* offer) { OpenForOffer(*offer, OfferPopupOpenBehaviour::Default, true); })
        .AddTo(Lifetime());
}

Task<> PopupOfferPanelPresenter::ShowAfterAFrame() {
    co_await NextFrame();
    co_await TryShowInterstitialOffer();
}

IInterstitialPopup* PopupOfferPanelPresenter::Entry(int slot) const {
    const auto found = std::ranges::find_if(
        _popups, [slot](const IInterstitialPopup* popup) { return static_cast<int>(popup->Slot()) == slot; });
    return found == _popups.end() ? nullptr : *found;
}

bool PopupOfferPanelPresenter::WantsPopup(int slot) const {
    const IInterstitialPopup* entry = Entry(slot);
    return entry && entry->ShouldShowPopup();
}

bool PopupOfferPanelPresenter::WhenPopupsCanShowCondition() const {
    // The adventure map, alone on screen, will not hold the queue back once it is built.
    return Panels().AnyPanelsOpen().Value();
}

Task<> PopupOfferPanelPresenter::WaitForOtherPanels() {
    while (WhenPopupsCanShowCondition())
        co_await NextFrame();
}

Task<> PopupOfferPanelPresenter::TryShowInterstitialOffer() {
    using enum InterstitialPopupSlot;
    while (_tutorial.AnyTutorialActive().Value())
        co_await NextFrame();
    // The first two open at once, over whatever is open.
    for (const InterstitialPopupSlot slot : {EarlyLoginStreak, LuckyWheelNormal})
        if (WantsPopup(static_cast<int>(slot))) {
            Entry(static_cast<int>(slot))->ShowPopup();
            co_return;
        }
    if (WantsPopup(static_cast<int>(BattlePassBuyAgain))) {
        co_await WaitForOtherPanels();
        if (IInterstitialPopup* entry = Entry(static_cast<int>(BattlePassBuyAgain)))
            entry->ShowPopup();
        co_return;
    }
    if (!_model.GetShouldShowPopup())
        co_return;
    bool justUnlocked = false;
    IIapPackageModel* offer = _model.GetOfferToShow(justUnlocked);
    if (!offer && !WantsPopup(static_cast<int>(LuckyDraw)))
        co_return;
    co_await WaitForOtherPanels();
    for (const InterstitialPopupSlot slot : {LuckyDraw, OfferRoad})
        if (WantsPopup(static_cast<int>(slot))) {
            Entry(static_cast<int>(slot))->ShowPopup();
            co_return;
        }
    if (offer && !_scenes.Loading())
        OpenForOffer(*offer, justUnlocked ? OfferPopupOpenBehaviour::Unlocked : OfferPopupOpenBehaviour::Interstitial,
                     false);
}

void PopupOfferPanelPresenter::OpenForOffer(IIapPackageModel& offer, OfferPopupOpenBehaviour openBehaviour,
                                            bool darkenBackground) {
    if (openBehaviour != OfferPopupOpenBehaviour::Default && openBehaviour != OfferPopupOpenBehaviour::Interstitial &&
        openBehaviour != OfferPopupOpenBehaviour::Unlocked)
        throw std::out_of_range("openBehaviour");
    _transientDisposer.Clear();
    _raycastCloseButtonEnableTimer->Cancel();
    const IIapDefinitionData& definition = offer.Definition();
    const std::vector<ValidOffersForSceneDefinition>& scenes = _catalogue.ValidOffersForScenes();
    const auto entry =
        std::ranges::find(scenes, _scenes.CurrentSceneIndex().Value(), &ValidOffersForSceneDefinition::Scene);
    if (entry != scenes.end() &&
        std::ranges::find(entry->ValidIapTypes, definition.IapType()) == entry->ValidIapTypes.end())
        return;
    if (definition.IapType() == IapType::BattlePass) {
        if (_battlePassPopup)
            _battlePassPopup->OpenDefault().OnNext(openBehaviour);
        return;
    }
    // Offers with a page of their own show there.
    if (definition.IapType() != IapType::NoAds && definition.HasDetailsPopup()) {
        if (auto* generic = dynamic_cast<IGenericOfferModel*>(&offer)) {
            _details.OpenForOffer(*generic, openBehaviour);
            return;
        }
    }
    PopupOfferPanelView& view = View();
    view.Reset();
    view.DarkenBackground(darkenBackground);
    // Every opening shows the close button again: an unlock popup closed early left it hidden.
    view.SetCloseButtonVisible(openBehaviour != OfferPopupOpenBehaviour::Unlocked);
    view.SetRaycastBlockerAlsoClosePanel(openBehaviour == OfferPopupOpenBehaviour::Default);
    if (openBehaviour != OfferPopupOpenBehaviour::Default) {
        _raycastCloseButtonEnableTimer->OnExpire()
            .Subscribe([this] {
                View().SetCloseButtonVisible(true);
                View().SetRaycastBlockerAlsoClosePanel(true);
            })
            .AddTo(_transientDisposer);
        _raycastCloseButtonEnableTimer->StartFromNow(DisableRaycastBlockerButtonDuration);
    }
    _analytics.TrackUiPopupInteraction("OfferPopup " + definition.StoreId(), UiInteractionType::Open);
    if (definition.IapType() == IapType::NoAds) {
        ShopSimpleIapPackageView& tile = view.NoAdsPackageView();
        _tiles.CreateSimplePackagePresenter(offer, tile, _transientDisposer);
        NoAdsPackageDescriptionSetter::Setup(tile, _dailyRewards, _noAds, _items, _transientDisposer);
        tile.SetVisible(true);
    } else if (auto* generic = dynamic_cast<IGenericOfferModel*>(&offer)) {
        _tiles.CreateGenericPackagePresenter(*generic, view.GenericIapPackageView(), _transientDisposer);
        view.GenericIapPackageView().SetVisible(true);
    } else {
        return;
    }
    _transactions.OnTransactionCompleted()
        .Filter([](const TransactionData& transaction) { return transaction.Source == TransactionSource::IapPurchase; })
        .First()
        .Subscribe([this] { Close(); })
        .AddTo(_transientDisposer);
    Open();
}

Task<> PopupOfferPanelPresenter::CloseAsync() {
    _raycastCloseButtonEnableTimer->Cancel();
    co_await PanelPresenter::CloseAsync();
    _transientDisposer.Clear();
}

} // namespace brackwold
