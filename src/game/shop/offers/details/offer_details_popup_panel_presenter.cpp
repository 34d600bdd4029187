/*
 * Prepares the offer popup for whichever offer is handed in, then opens it. OpenForOffer drops the
 * last opening's subscriptions, resets the view and switches on the kind of offer: a case sets the
 * theme and any special tiles first, then calls OpenForOfferStep for the parts that offers share,
 * and writes texts of its own last, only when that step opened the popup. Handlers made for an
 * opening sit in one transient disposer. The view may still hold what the last opening set, so
 * what a case switches on has to be switched off in Reset.
 */
#include "game/shop/offers/details/offer_details_popup_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/time/whole_seconds.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/preview_item_models.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/offers/i_talent_offer_model.h"
#include "game/meta/talents/talent_data.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/packages/i_guild_event_offer_package_model.h"
#include "game/shop/packages/i_rotating_hero_iap_package_model.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/time_formatter.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

// Must run before the first OpenForOffer, which uses the timer through a pointer that is null
// until then.
void OfferDetailsPopupPanelPresenter::Initialize() {
    _raycastCloseButtonEnableTimer = &_timers.Create(TimeType::Unscaled, Lifetime());
}

void OfferDetailsPopupPanelPresenter::OpenForOffer(IGenericOfferModel& offer, OfferPopupOpenBehaviour openBehaviour) {
    // Without this the buy button could keep the last offer's handler, and one tap would start two
    // purchases.
    _transientDisposer.Clear();
    Reset();
    ApplyOpenBehaviour(openBehaviour);
    // From a bubble, a tile or another feature's panel: the page's unlock popup, if it waits, has been seen.
    if (openBehaviour == OfferPopupOpenBehaviour::Default)
        _popups->OpenedByHand(offer);
    const IIapDefinitionData& definition = offer.Definition();
    OfferDetailsPopupPanelView& view = View();
    switch (definition.IapType()) {
    case IapType::TimeLimitedEventOffer:
        SetTheme(OfferDetailsPopupTheme::Dungeon);
        OpenForOfferStep(offer, {});
        break;
    case IapType::JewelSetOffer:
        ShowJewels(offer);
        ApplyOverrideOrDefault(offer);
        OpenForOfferStep(offer, {});
        break;
    case IapType::ArenaOffer:
        ShowPiggyBank(offer);
        ApplyOverrideOrDefault(offer);
        OpenForOfferStep(offer, {});
        break;
    case IapType::BossBrawlOffer: {
        // The running event's banner, which each event chooses for its offers.
        SetTheme(OfferDetailsPopupTheme::Default);
        const BossEventSettings* event = _bossEvent.CurrentEvent();
        // With no event running the picture is empty, and OpenForOfferStep falls back to the
        // definition's graphics.
        OpenForOfferStep(offer, event ? event->OfferGraphic : SpriteRef{});
        break;
    }
    case IapType::TalentOffer:
        SetTheme(OfferDetailsPopupTheme::TalentsOffer);
        view.SetTalentsVisible(true);
        // The tiles are filled and the levels counted before the step. The text has to follow it,
        // because the step writes the definition's description to the same place and would
        // overwrite this one.
        if (const int total = ShowTalents(); OpenForOfferStep(offer, {}))
            view.SetOfferDescription(Translate("offer_description_talents_offer_first") + "\n" +
                                     fmt::format(fmt::runtime(Translate("includes_x_talent_levels")),
                                                 Colorize(Formatter::Amount(total), Colors::BattlePassYellow)));
        break;
    case IapType::TalentReRollOffer:
        ApplyOverrideOrDefault(offer);
        if (OpenForOfferStep(offer, {})) {
            const ItemList& payouts = offer.Payouts().Value();
            // The first payout carries the number of rolls; an offer without payouts shows 0
            // instead of reading from an empty list.
            const std::int64_t rolls = payouts.empty() ? 0 : payouts.front().Amount;
            view.SetAlternateDescription(fmt::format(fmt::runtime(Translate("offer_description_talent_roll")),
                                                     Colorize(Formatter::Amount(rolls), Colors::BattlePassYellow)));
        }
        break;
    case IapType::RotatingHeroOffer: {
        ApplyOverrideOrDefault(offer);
        // A reference cast: an offer that does not implement the interface throws std::bad_cast
        // here, before the popup opens.
        const IHeroModel& hero = dynamic_cast<const IRotatingHeroIapPackageModel&>(offer).HeroModel();
        if (OpenForOfferStep(offer, hero.Data().HeroPortrait))
            view.SetAlternateDescription(
                FormatText(Translate("offer_description_hero_of_the_day"), hero.Data().Name(),
                           Colorize(Formatter::Amount(IRotatingHeroIapPackageModel::KHeroLevelInOffer),
                                    Colors::BattlePassYellow)));
        break;
    }
    case IapType::GuildEventOffer: {
        SetTheme(OfferDetailsPopupTheme::Yellow);
        const auto& guildOffer = dynamic_cast<const IGuildEventOfferPackageModel&>(offer);
        if (OpenForOfferStep(offer, {}))
            view.SetAlternateDescription(Formatter::GuildEventOfferDescription(
                guildOffer.AmountOwnTickets(), guildOffer.AmountGuildTickets(), guildOffer.AmountOfGems()));
        break;
    }
    case IapType::ProgressionOffer:
    case IapType::RunicPortalOffer:
        SetTheme(definition.IapType() == IapType::ProgressionOffer ? OfferDetailsPopupTheme::ProgressionOffer
                                                                   : OfferDetailsPopupTheme::RunicPortalOffer);
        view.SetColorizedBackgroundFrameColor(definition.TintColor());
        OpenForOfferStep(offer, {});
        break;
    default:
        ApplyOverrideOrDefault(offer);
        OpenForOfferStep(offer, {});
        break;
    }
}

// Undoes what single cases switch on, so that one offer's extras do not show under the next. The
// buy button is enabled again because ShowPiggyBank may have disabled it, and the alternate
// description is emptied because only some kinds write one. Has to run before the switch, or it
// would hide the tiles just shown.
void OfferDetailsPopupPanelPresenter::Reset() {
    OfferDetailsPopupPanelView& view = View();
    view.SetFooterTextVisible(false);
    view.PiggyBankOfferDetails().SetVisible(false);
    view.SetTalentsVisible(false);
    view.SetJewelsVisible(false);
    view.BuyButton().SetInteractable(true);
    view.SetBannerVisible(false);
    view.SetAlternateDescription({});
    view.SetOfferBackgroundImage({});
}

// Decides how soon the player can close the popup. By default both ways out work at once; an
// interstitial shows the close button but takes taps outside only after the delay; an unlock hides
// the button until then and takes no taps outside during the whole opening. The expiry handlers go
// to the transient disposer, so this has to follow its Clear.
void OfferDetailsPopupPanelPresenter::ApplyOpenBehaviour(OfferPopupOpenBehaviour openBehaviour) {
    OfferDetailsPopupPanelView& view = View();
    // A countdown left from the last opening must not run out during this one.
    _raycastCloseButtonEnableTimer->Cancel();
    switch (openBehaviour) {
    case OfferPopupOpenBehaviour::Default:
        // A popup of an unlock that was closed early left its close button hidden.
        view.SetCloseButtonVisible(true);
        view.SetRaycastBlockerAlsoClosePanel(true);
        return;
    case OfferPopupOpenBehaviour::Interstitial:
        view.SetCloseButtonVisible(true);
        view.SetRaycastBlockerAlsoClosePanel(false);
        _raycastCloseButtonEnableTimer->OnExpire()
            .Subscribe([this] { View().SetRaycastBlockerAlsoClosePanel(true); })
            .AddTo(_transientDisposer);
        break;
    case OfferPopupOpenBehaviour::Unlocked:
        view.SetCloseButtonVisible(false);
        view.SetRaycastBlockerAlsoClosePanel(false);
        _raycastCloseButtonEnableTimer->OnExpire()
            .Subscribe([this] { View().SetCloseButtonVisible(true); })
            .AddTo(_transientDisposer);
        break;
    default: throw std::out_of_range("openBehaviour");
    }
    // Started after the handlers are in place, so that the expiry cannot be missed.
    _raycastCloseButtonEnableTimer->StartFromNow(DisableRaycastBlockerButtonDuration);
}

void OfferDetailsPopupPanelPresenter::SetTheme(OfferDetailsPopupTheme theme) {
    View().ApplyTheme(_themes.Themes.GetValue(theme));
}

// A definition that names an override gets the theme of that name; an empty name means the
// default.
void OfferDetailsPopupPanelPresenter::ApplyOverrideOrDefault(const IIapPackageModel& offer) {
    const std::string& name = offer.Definition().OverrideTheme();
    if (name.empty())
        SetTheme(OfferDetailsPopupTheme::Default);
    else
        View().ApplyTheme(_themes.Overrides.GetValue(name));
}

bool OfferDetailsPopupPanelPresenter::OpenForOfferStep(IGenericOfferModel& offer, const SpriteRef& picture) {
    const IIapDefinitionData& definition = offer.Definition();
    // Checked before the block, the texts and the subscriptions; false also tells the caller to
    // skip its own texts.
    if (!_iapCatalogue.IsValidOfferForScene(_scenes.CurrentSceneIndex().Value(), definition.IapType()))
        return false;
    // Pictures come from the baked atlases and are ready at once; the block still ends on every way out, so that a
    // picture that fails to show never leaves the screen locked.
    IRaycastBlockerService& blocker = Blocker();
    const int blockId = blocker.Block(true);
    {
        const Finally unblock([&blocker, blockId] { blocker.Remove(blockId); });
        OfferDetailsPopupPanelView& view = View();
        view.SetOfferTitle(offer.LocalizedName());
        // The picture handed in wins, then the popup graphic, then the feature graphic. A hero's
        // portrait therefore hides both graphics of the definition, while an empty picture lets
        // them through in that order.
        const SpriteRef& art = picture                     ? picture
                               : definition.PopupGraphic() ? definition.PopupGraphic()
                                                           : definition.FeatureGraphic();
        view.SetOfferImage(art);
        view.SetOfferDescription(definition.LocalizedDescription());
        view.SetOfferValue(definition.OfferValue());
        view.SetBannerVisible(false);
        // Keeps a reference to the offer, which must live until the next opening clears the
        // disposer or the presenter's lifetime ends.
        view.BuyButton().OnButtonClicked().Subscribe([&offer] { offer.InitiatePurchase(); }).AddTo(_transientDisposer);
        offer.PriceString()
            .Subscribe([this](const std::string& price) { View().BuyButton().SetText(price); })
            .AddTo(_transientDisposer);
        // Any purchase for real money ends the popup once, whichever offer it was for.
        _transactions.OnTransactionCompleted()
            .Filter(
                [](const TransactionData& transaction) { return transaction.Source == TransactionSource::IapPurchase; })
            .First()
            .Subscribe([this] { Close(); })
            .AddTo(_transientDisposer);
        view.SetOfferTimerVisible(offer.IsTimeLimited());
        if (offer.IsTimeLimited())
            WholeSecondsLeft(offer.SecondsLeft())
                .Subscribe([this](double seconds) { View().SetOfferTimer(Formatter::OfferExpiresIn(seconds)); })
                .AddTo(_transientDisposer);
        FillContents(offer);
    }
    // Outside the braces, so the input block is already removed when the panel opens.
    Open();
    return true;
}

// The view's content type decides whether the payouts are listed, not the kind of offer. With a
// type other than these two the reward view stays as it is.
void OfferDetailsPopupPanelPresenter::FillContents(const IIapPackageModel& offer) {
    OfferDetailsPopupPanelView& view = View();
    switch (view.ContentType()) {
    case OfferDetailsContentType::RewardGroup:
    case OfferDetailsContentType::VerticalRewardList:
        _rewardBuilder.Build(offer.Payouts().Value(), view.VerticalRewardView(), Colors::EquipmentFilterColor);
        break;
    default: break;
    }
}

// Shows the bank's amounts as they are at the opening; only the time left is followed afterwards.
// With 60 collected and a threshold of 100 the footer states the condition and the buy button is
// off; at exactly 100 the footer goes and the button works.
void OfferDetailsPopupPanelPresenter::ShowPiggyBank(const IGenericOfferModel& offer) {
    OfferDetailsPopupPanelView& view = View();
    PiggyBankOfferDetailsView& bank = view.PiggyBankOfferDetails();
    bank.SetVisible(true);
    bank.SetSliderBg(offer.Definition().FeatureGraphic());
    const ItemList& payouts = offer.Definition().Payouts();
    // The first payout tells which bank is meant, so an empty list throws before front() is read.
    if (payouts.empty())
        throw std::invalid_argument(fmt::format("Arena offer {} sells no piggy bank", offer.Definition().Id()));
    const ArenaPiggyBankState settings = _piggyBank.GetSettings(payouts.front());
    bank.SetTokenIcon(_catalog.GetWeaponTokenId(settings.WeaponId).Icon);
    bank.SetProgress(static_cast<float>(settings.CurrentAmount), static_cast<float>(settings.Capacity));
    bank.SetDescriptionText(FormatText(Translate("piggy_bank_offer_description"), settings.Multiplier));
    view.SetFooterText(FormatText(Translate("piggy_bank_offer_buy_condition"), settings.PurchaseThreshold));
    view.SetFooterTextVisible(settings.CurrentAmount < settings.PurchaseThreshold);
    WholeSecondsLeft(offer.SecondsLeft())
        .Subscribe(
            [this](double seconds) { View().PiggyBankOfferDetails().SetTimeText(Formatter::ShortTime(seconds)); })
        .AddTo(_transientDisposer);
    view.BuyButton().SetInteractable(settings.CurrentAmount >= settings.PurchaseThreshold);
}

// Gives each jewel among the payouts the next free tile. Payouts of jewel, gold, jewel on three
// tiles fill the first two and hide the third.
void OfferDetailsPopupPanelPresenter::ShowJewels(const IIapPackageModel& offer) {
    OfferDetailsPopupPanelView& view = View();
    const std::vector<OfferJewelTileView*>& tiles = view.JewelViews();
    std::size_t used = 0;
    for (const ItemDto& payout : offer.Payouts().Value()) {
        const ItemData& item = _catalog.GetItem(payout.Id);
        // Other items take no tile, and jewels past the last tile are left out, which keeps the
        // index in range.
        if (item.Item.ItemType != ItemType::Jewels || used == tiles.size())
            continue;
        const JewelData* data = _jewels.Find(item.Item.JewelType);
        if (!data)
            continue;
        // Shared with the tile's handler, which keeps the model alive until the next opening
        // clears it.
        auto jewel = std::make_shared<DummyJewelItemModel>(*data, payout.Level);
        OfferJewelTileView& tile = *tiles[used++];
        tile.SetVisible(true);
        tile.Show(item.Icon, payout.Level);
        if (_jewelPanel)
            tile.OnButtonClicked().Subscribe([this, jewel] { _jewelPanel->Open(jewel); }).AddTo(_transientDisposer);
    }
    for (std::size_t index = used; index < tiles.size(); ++index)
        tiles[index]->SetVisible(false);
    view.SetJewelsVisible(true);
}

// Fills the tiles and adds up the levels in one pass. Levels of 2, 1 and 3, where the second
// talent is maxed, give two tiles and a total of 5. Without a current offer the tiles stay hidden
// and the total is 0.
int OfferDetailsPopupPanelPresenter::ShowTalents() {
    OfferDetailsPopupPanelView& view = View();
    const std::vector<OfferTalentTileView*>& tiles = view.TalentViews();
    for (OfferTalentTileView* tile : tiles)
        tile->SetVisible(false);
    // The talent feature's own offer of the day, whichever talent offer was handed in.
    IGenericOfferModel* current = _talentOffers.CurrentOffer().Value();
    int total = 0;
    std::size_t index = 0;
    if (current)
        for (const auto& [talent, levels] : _talentOffers.GetOfferTalents(*current)) {
            // Skipped before the sum, so that the total in the description matches the tiles.
            if (_talents.IsTalentMaxed(*talent) || index == tiles.size())
                continue;
            total += levels;
            tiles[index]->SetVisible(true);
            tiles[index++]->Show(talent->Icon(_effects), talent->Name(_effects), ToColor(talent->Rarity), levels);
        }
    return total;
}

} // namespace brackwold
