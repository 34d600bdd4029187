#include "game/shop/offers/popup/popup_offer_panel_presenter.h"

#include "base/tasks/waits.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/progress/unlocks/i_feature_unlocked_model.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/meta/weapon_smith/i_weapon_smith_card_offer_model.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/jewels/i_jewel_offer_model.h"
#include "game/shop/offers/i_interstitial_popup.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/offers/offer_popup_panel_model.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/panel/tiles/no_ads_package_description_setter.h"
#include "game/shop/panel/tiles/shop_iap_package_presenter_factory.h"
#include "game/shop/panel/tiles/weapon_card_offer_texts.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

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

namespace {

/// The queue waits its turn until its pass ends, however that ends.
struct Contention {
    Contention(IUnaskedPanels& unasked, std::string_view owner, std::vector<std::string> heldAs)
        : Unasked(unasked), Owner(owner) {
        Unasked.Contend(Owner, std::move(heldAs));
    }
    Contention(const Contention&) = delete;
    Contention& operator=(const Contention&) = delete;
    ~Contention() { Unasked.Withdraw(Owner); }

    IUnaskedPanels& Unasked;
    std::string_view Owner;
};

} // namespace

Task<> PopupOfferPanelPresenter::ShowAfterAFrame() {
    ReleaseEndedHolds();
    // It contends at once, before the rating's question looks at the screen again.
    const Contention contention(_unasked, QueueName, WantedHeldNames());
    // Some lessons begin as the scene's index changes, which follows this notification: the queue gives way to them.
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
    // The adventure map opens by itself after an adventure run, and is a screen rather than a dialog: alone, it does
    // not hold the queue back.
    const auto& open = Panels().OpenPanels();
    return Panels().AnyPanelsOpen().Value() && (open.Count() > 1 || !Panels().IsOpen<AdventurePanelView>());
}

void PopupOfferPanelPresenter::ReleaseEndedHolds() {
    // One event may follow straight on another with no visit between: the new one's popup waits from its own start.
    for (const InterstitialPopupSlot slot : HeldSlots) {
        const std::string_view name = EnumName(slot);
        const IInterstitialPopup* entry = Entry(static_cast<int>(slot));
        if (entry && _unasked.IsHeld(name) && _unasked.HeldFor(name) != entry->HeldFor())
            _unasked.Release(name);
    }
}

void PopupOfferPanelPresenter::Hold(std::string_view name) {
    const auto slot = std::ranges::find(HeldSlots, name, [](InterstitialPopupSlot held) { return EnumName(held); });
    const IInterstitialPopup* entry = slot == HeldSlots.end() ? nullptr : Entry(static_cast<int>(*slot));
    _unasked.Hold(name, entry ? entry->HeldFor() : std::string());
}

std::vector<std::string> PopupOfferPanelPresenter::WantedHeldNames() const {
    std::vector<std::string> names;
    for (const InterstitialPopupSlot slot : HeldSlots)
        if (WantsPopup(static_cast<int>(slot)))
            names.emplace_back(EnumName(slot));
    if (_model.PendingUnlockedOffer())
        names.emplace_back(OfferPopupPanelModel::HeldAs);
    return names;
}

Task<> PopupOfferPanelPresenter::TryShowInterstitialOffer() {
    using enum InterstitialPopupSlot;
    ReleaseEndedHolds();
    const Contention contention(_unasked, QueueName, WantedHeldNames());
    // Every entry waits for the lessons, for the news of features just reached and for what is open: the rating's
    // question, a feature's announcement (a feature's greeting over its own unlock would hide it) and the panels that a
    // lesson leads into, such as the chest that the shop's lesson opens, are never covered. A panel that closes can let
    // a lesson begin, so all are asked again each frame.
    // When the pace lets one open, the rating's question goes first if it has been held back longer than what the
    // queue holds.
    while (_tutorial.AnyTutorialActive().Value() || _announcements.AnnouncementPending() ||
           WhenPopupsCanShowCondition() || (_unasked.MayOpen() && !_unasked.GoesFirst(QueueName)))
        co_await NextFrame();
    // The pace of unasked panels comes before the choice: what may not open now is held, and waits across launches
    // for its turn. The early login streak's panel is the one way to its gifts, and waits only for a new player's
    // first runs.
    if (_scenes.Loading())
        co_return;
    for (const InterstitialPopupSlot slot : HeldSlots)
        if (!WantsPopup(static_cast<int>(slot)))
            _unasked.Release(EnumName(slot));
    // An unlocked offer that is on sale no more: its popup is not asked for, and only a chapter past the second
    // would have the popup model drop it.
    if (!_model.PendingUnlockedOffer())
        _unasked.Release(OfferPopupPanelModel::HeldAs);
    if (WantsPopup(static_cast<int>(EarlyLoginStreak)) && _unasked.MayOpen(true)) {
        _unasked.Opened();
        Entry(static_cast<int>(EarlyLoginStreak))->ShowPopup();
        co_return;
    }
    // What the launch's turn passes over waits for a later one.
    const auto holdTheRest = [this](std::string_view opened = {}) {
        for (const std::string& name : WantedHeldNames())
            if (name != opened)
                Hold(name);
    };
    if (!_unasked.MayOpen()) {
        holdTheRest();
        co_return;
    }
    for (const InterstitialPopupSlot slot : {LuckyWheelNormal, BattlePassBuyAgain})
        if (WantsPopup(static_cast<int>(slot))) {
            _unasked.Opened(EnumName(slot));
            Entry(static_cast<int>(slot))->ShowPopup();
            holdTheRest(EnumName(slot));
            co_return;
        }
    if (!_model.GetShouldShowPopup())
        co_return;
    bool justUnlocked = false;
    IIapPackageModel* offer = _model.GetOfferToShow(justUnlocked);
    if (!offer && !WantsPopup(static_cast<int>(LuckyDraw)))
        co_return;
    for (const InterstitialPopupSlot slot : {LuckyDraw, OfferRoad})
        if (WantsPopup(static_cast<int>(slot))) {
            _unasked.Opened(EnumName(slot));
            Entry(static_cast<int>(slot))->ShowPopup();
            holdTheRest(EnumName(slot));
            co_return;
        }
    if (offer && !_scenes.Loading()) {
        _unasked.Opened(justUnlocked ? OfferPopupPanelModel::HeldAs : std::string_view());
        if (justUnlocked)
            _model.UnlockedOfferShown();
        OpenForOffer(*offer, justUnlocked ? OfferPopupOpenBehaviour::Unlocked : OfferPopupOpenBehaviour::Interstitial,
                     false);
    }
}

void PopupOfferPanelPresenter::OpenForOffer(IIapPackageModel& offer, OfferPopupOpenBehaviour openBehaviour,
                                            bool darkenBackground) {
    if (openBehaviour != OfferPopupOpenBehaviour::Default && openBehaviour != OfferPopupOpenBehaviour::Interstitial &&
        openBehaviour != OfferPopupOpenBehaviour::Unlocked)
        throw std::out_of_range("openBehaviour");
    _transientDisposer.Clear();
    _raycastCloseButtonEnableTimer->Cancel();
    if (openBehaviour == OfferPopupOpenBehaviour::Default)
        _model.OpenedByHand(offer);
    const IIapDefinitionData& definition = offer.Definition();
    if (!_catalogue.IsValidOfferForScene(_scenes.CurrentSceneIndex().Value(), definition.IapType()))
        return;
    const IapType type = definition.IapType();
    if (type == IapType::BattlePass) {
        if (_battlePassPopup)
            _battlePassPopup->OpenDefault().OnNext(openBehaviour);
        return;
    }
    if (type == IapType::AdventurePass) {
        _adventurePassPopup.Open(openBehaviour);
        return;
    }
    const bool paysEquipment = std::ranges::any_of(offer.Payouts().Value(), [this](const ItemDto& item) {
        return _items.GetItem(item.Id).Item.ItemType == ItemType::Equipment;
    });
    // The shop hands out the same model as an offer with a countdown; only the battle pass's is none.
    IGenericOfferModel* const* asOffer = _shop.GenericOffersByStoreId().Find(definition.StoreId());
    IGenericOfferModel* generic = asOffer ? *asOffer : nullptr;
    auto* jewels = dynamic_cast<IJewelOfferModel*>(&offer);
    const bool ownTile = type == IapType::NoAds || type == IapType::FullSetOffer ||
                         (type == IapType::JewelSetOffer && jewels) || type == IapType::WeaponSmithOfferSpecific ||
                         paysEquipment;
    // Other offers with a page of their own show there.
    if (!ownTile && definition.HasDetailsPopup() && generic) {
        _details.OpenForOffer(*generic, openBehaviour);
        return;
    }
    if (!ownTile && !generic)
        return;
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
    if (type == IapType::NoAds) {
        ShopSimpleIapPackageView& tile = view.NoAdsPackageView();
        _tiles.CreateSimplePackagePresenter(offer, tile, _transientDisposer);
        NoAdsPackageDescriptionSetter::Setup(tile, _dailyRewards, _noAds, _items, _transientDisposer);
        tile.Visible(true);
    } else if (type == IapType::FullSetOffer) {
        _tiles.CreateFullSetPackagePresenter(offer, view.FullSetPackageView(), _transientDisposer);
        view.FullSetPackageView().Visible(true);
    } else if (type == IapType::JewelSetOffer) {
        _tiles.CreateJewelSetPackagePresenter(*jewels, view.JewelSetPackageView(), _transientDisposer);
        view.JewelSetPackageView().Visible(true);
    } else if (type == IapType::WeaponSmithOfferSpecific) {
        OpenForWeaponSmithOffer();
    } else if (paysEquipment) {
        _tiles.CreateEquipmentPackagePresenter(offer, view.EquipmentIapPackageView(), _transientDisposer);
        view.EquipmentIapPackageView().Visible(true);
    } else {
        _tiles.CreateGenericPackagePresenter(*generic, view.GenericIapPackageView(), _transientDisposer);
        view.GenericIapPackageView().Visible(true);
    }
    _transactions.OnTransactionCompleted()
        .Filter([](const TransactionData& transaction) { return transaction.Source == TransactionSource::IapPurchase; })
        .First()
        .Subscribe([this] { Close(); })
        .AddTo(_transientDisposer);
    Open();
}

void PopupOfferPanelPresenter::OpenForWeaponSmithOffer() {
    PopupOfferPanelView& view = View();
    IGenericOfferModel* offer = _weaponCards.CurrentOffer().Value();
    if (!offer)
        return;
    _tiles.CreateSimplePackagePresenter(*offer, view.WeaponSmithPackageView(), _transientDisposer);
    view.WeaponSmithPackageView().Visible(true);
    WeaponSmithCardOfferDetailsView& details = view.WeaponSmithCardOfferDetailsView();
    details.SetVisible(true);
    const WeaponId weapon = _weaponCards.CurrentWeaponId().Value();
    ShowWeaponCardOffer(details.Content(), *offer, weapon, false, _items, _heroes);
    details.SetBubbleText(Formatter::WeaponTokenName(weapon));
    details.ButtonForgeTree().SetActive(_armory != nullptr);
    if (_armory)
        details.ButtonForgeTree()
            .OnButtonClicked()
            .Subscribe([this, weapon] { _armory->ShowFromOffer(weapon); })
            .AddTo(_transientDisposer);
    // A forge offer runs for its day, not on a clock of its own; only a timed one counts down and closes.
    details.Content().SetTimerVisible(offer->IsTimeLimited());
    if (offer->IsTimeLimited())
        offer->SecondsLeft()
            .Subscribe([this](double seconds) {
                View().WeaponSmithCardOfferDetailsView().Content().SetTimer(Formatter::OfferExpiresIn(seconds));
                if (seconds <= 0)
                    Close();
            })
            .AddTo(_transientDisposer);
    // A later change of the day's offer closes the popup; the value of the moment is skipped.
    _weaponCards.CurrentOffer().Changes().Subscribe([this] { Close(); }).AddTo(_transientDisposer);
}

Task<> PopupOfferPanelPresenter::CloseAsync() {
    _raycastCloseButtonEnableTimer->Cancel();
    co_await PanelPresenter::CloseAsync();
    _transientDisposer.Clear();
}

} // namespace brackwold
