/*
 * Runs the boss event's main panel, from sign-in check to the start of a run. Once open, it
 * listens to the event's state and the visible event; UpdatePanelState then either hands over to
 * reward collection, shows that there is no event, or starts SetupEvent, which joins a group if
 * needed and fills the view. Subscriptions live in four scopes: the view's buttons for the
 * presenter's lifetime, the state and offer watchers while the panel is open, the event's contents
 * in _stateDisposer until the next state, and the offer bubble in _offerDisposer until the next
 * choice of offer.
 */
#include "game/modes/boss_event/ui/boss_event_panel_presenter.h"

#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/ui/i_boss_event_panel_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/online/social/social_picture.h"
#include "game/powerups/effects_config.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/battle_pass/battle_pass_data.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/offers/bubbles/bubble_details.h"
#include "game/shop/offers/bubbles/i_bubble_helper.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/widgets/offer_bubble_view.h"

#include <algorithm>
#include <charconv>

namespace brackwold {

namespace {

/// A board's picture names the hero of the player's best run; anything that names no hero counts as the default.
HeroId HeroOfBoardPicture(const std::string& picture, const HeroConfig& heroes) {
    // The whole text must be a number: an empty one, "12abc" or one too large for an int gives the
    // default hero.
    int number = 0;
    const auto [end, error] = std::from_chars(picture.data(), picture.data() + picture.size(), number);
    if (error != std::errc() || end != picture.data() + picture.size())
        return HeroId::ArcaneMage;
    const HeroId hero = HeroOfPicture(picture, heroes);
    // The hero found must carry the very number that was parsed. If the lookup answers with
    // another hero, the picture named none, and the default is taken.
    return static_cast<int>(hero) == number ? hero : HeroId::ArcaneMage;
}

} // namespace

void BossEventPanelPresenter::Initialize() {
    // The player comes back to the event after a run of it.
    if (_levelState.GameMode() == GameMode::BossEvent)
        Open();
}

Task<> BossEventPanelPresenter::OpenAsync() {
    // Without a sign-in the prompt opens instead, and the panel's own opening never begins.
    if (!_authentication.IsAuthenticated().Value()) {
        Panels().Open<LogForSocialPanelView>();
        co_return;
    }
    co_await PanelPresenter::OpenAsync();
    // Either change, coalesced per frame; the pair is read when the frame comes, so it is never a stale pointer.
    CombineLatest([](BossEventStateType, Unit) { return Unit{}; },
                  static_cast<const Observable<BossEventStateType>&>(_model.State()), _model.VisibleEvent().AsUnit())
        .SamplePerFrame()
        .Subscribe([this] { UpdatePanelState(_model.State().Value(), _model.VisibleEvent().Value()); })
        .AddTo(OpenDisposer());
}

Task<> BossEventPanelPresenter::CloseAsync() {
    // The bubble's subscriptions are not in OpenDisposer, so they are released here.
    _offerDisposer.Clear();
    co_await PanelPresenter::CloseAsync();
}

void BossEventPanelPresenter::InitializeView() {
    BossEventPanelView& view = View();
    // Hidden until SetupEvent has a boss to show.
    view.BossPreview->SetActive(false);
    view.PlayButton->OnButtonClicked().Subscribe([this] { Play(); }).AddTo(Lifetime());
    view.SelectHeroButton->OnButtonClicked()
        .Subscribe([this] {
            // Read at the tap, as there may be no current event by then.
            if (const BossEventSettings* event = _feature.CurrentEvent())
                _quickSwap.OpenForFaction(event->HeroFaction);
        })
        .AddTo(Lifetime());
    view.RulesBubble->OnButtonClicked()
        .Subscribe([this] {
            _messages.ShowMessage(ScriptLocalization::event_rules(), ScriptLocalization::event_rules_description(),
                                  Anchor::Left);
        })
        .AddTo(Lifetime());
    // Shared by the leaderboard button and the player bubbles. It looks up the visible event at
    // each tap, so this one wiring serves whichever event is shown.
    const auto openLeaderboard = [this] {
        if (const BossEventSettings* event = _model.VisibleEvent().Value())
            _model.OpenLeaderboard(event->Id);
    };
    view.LeaderboardButton->OnButtonClicked().Subscribe(openLeaderboard).AddTo(Lifetime());
    for (BossEventPlayerBubbleView* bubble : view.PlayerBubbles)
        bubble->Button->OnButtonClicked().Subscribe(openLeaderboard).AddTo(Lifetime());
    view.OfferBubble->BubbleButton()
        .OnButtonClicked()
        .Subscribe([this] {
            // The offer changes while the panel is open, but the tap is wired once; so the tap
            // reads the member and does nothing when no offer is up.
            if (!_bossOfferModel)
                return;
            _bossOfferModel->Visit();
            _offerDetails.OpenForOffer(*_bossOfferModel, OfferPopupOpenBehaviour::Default);
        })
        .AddTo(Lifetime());
    view.OfferBubble->SetShowBubble(false);
    view.NotificationGroup->SetActive(false);
}

void BossEventPanelPresenter::OnBeforeOpen() {
    // Drops what the event shown at the last opening left subscribed, before the view goes back to
    // loading.
    _stateDisposer.Clear();
    _resourceBars.Create(*View().HudResources, OpenDisposer());
    View().SetState(BossEventPanelState::Loading);
    SetupOffers();
}

// Watches the availability of the boss event's offers while the panel is open and rebuilds the
// bubble from the start on each change.
void BossEventPanelPresenter::SetupOffers() {
    // The callback keeps a reference to this list, so the list has to outlive the open panel.
    const IShopModel::Offers& offers = _shopModel.GenericOffersOfType(IapType::BossBrawlOffer);
    CombineEachNonAlloc(
        offers,
        [](const IGenericOfferModel* offer) -> const Observable<bool>& { return offer->AvailableForPurchase(); })
        .Subscribe([this, &offers] {
            // The old bubble is released before the new choice, or its bindings would go on
            // writing to the same view.
            _offerDisposer.Clear();
            _bossOfferModel = nullptr;
            // The order of the list is the priority: if the first offer is unavailable and the
            // second and third can be bought, the second is shown.
            for (IGenericOfferModel* offer : offers) {
                if (offer->AvailableForPurchase().Value()) {
                    _bossOfferModel = offer;
                    break;
                }
            }
            BubbleView& bubble = *View().OfferBubble;
            if (!_bossOfferModel) {
                bubble.SetShowBubble(false);
                return;
            }
            // The bubble's look; its tap is wired once, with the view.
            BubbleDetails details;
            details.Description = _bossOfferModel->LocalizedName();
            details.BubbleIcon = _bossOfferModel->BubbleIcon();
            details.ShowPercentageOff = _bossOfferModel->Definition().ShowPercentageOff();
            details.OfferValue = _bossOfferModel->Definition().OfferValue();
            details.ShowNotification = _bossOfferModel->ShowNotification();
            _bubbleHelper.SetupBubble(details, bubble, _offerDisposer);
        })
        .AddTo(OpenDisposer());
}

// Runs on each change of state or visible event. Waiting rewards go first, whatever the event;
// then a missing event; only then is an event set up.
void BossEventPanelPresenter::UpdatePanelState(BossEventStateType state, const BossEventSettings* event) {
    _stateDisposer.Clear();
    if (_persistence.CanCollectReward().Value()) {
        // The panel makes way for the rewards panel, which CollectRewards announces when it is
        // done.
        Close();
        _model.CollectRewards().Forget();
        return;
    }
    if (!event) {
        View().SetState(BossEventPanelState::NoEvents);
        return;
    }
    View().SetState(BossEventPanelState::Loading);
    SetupEvent(state, event->Id).Forget();
}

// Fills the view for one event. The id is taken by value because the coroutine runs on after its
// caller has returned.
Task<> BossEventPanelPresenter::SetupEvent(BossEventStateType state, std::string eventId) {
    if (!_persistence.TryGetSavegame(eventId)) {
        _logger.Error("No savegame for event {}", eventId);
        co_return;
    }
    const bool isActive = state == BossEventStateType::Active;
    // An active event needs a group before its board can be shown. If joining fails for good, the
    // view stays in the loading state set by the caller.
    if (isActive && !co_await TryRegisterForEvent(eventId))
        co_return;
    // Looked up afresh after the wait, in which the savegame may have moved and another event may
    // have become visible. In that case this setup gives up.
    const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
    const BossEventSettings* event = _model.VisibleEvent().Value();
    if (!record || !event || event->Id != eventId)
        co_return;
    // The event is over or not running and the player never joined a group, so there is no board
    // to show.
    if (!isActive && record->GroupId.empty()) {
        View().SetState(BossEventPanelState::NoEvents);
        co_return;
    }

    BossEventPanelView& view = View();
    view.NextEventTime->SetActive(false);
    view.SetCanPlay(isActive);
    // While the event runs, the league it was started in counts, even if the current one differs;
    // otherwise the player's current league is shown.
    const int league = isActive ? record->LeagueOnStart : _persistence.CurrentLeague().Value();
    view.LeagueText->SetText(Formatter::Amount(league));
    view.LeagueBubble->OnButtonClicked()
        .Subscribe([this, eventId, league] { _model.OpenLeaguesOverview(eventId, league); })
        .AddTo(_stateDisposer);
    _model.SecondsLeft()
        .Subscribe([this, eventId, isActive](double seconds) { ShowTime(eventId, isActive, seconds); })
        .AddTo(_stateDisposer);
    // Only asks for a newer board; the result reaches the view through the leaderboard
    // subscription below.
    _feature.TryRefreshLeaderboard(eventId);
    view.SetState(BossEventPanelState::Default);

    const CollectionBossData& boss = _enemies.Boss(event->Boss);
    view.BossName->SetText(boss.Name());
    view.BossPreview->SetSprite(boss.PreviewSpriteReference);
    view.BossPreview->SetActive(true);
    if (const HeroFactionData* faction = _factions.Factions.Find(event->HeroFaction)) {
        view.FactionIcon->SetSprite(faction->Icon);
        view.Faction->SetText(GetLocalizedName(event->HeroFaction));
    }
    const auto [blessings, curses] = ModifierFormatter::GetModifiersText(_effects, event->Modifiers);
    view.Blessings->SetText(blessings);
    view.Curses->SetText(curses);
    view.BestScore->SetText(Formatter::Amount(static_cast<double>(record->BestScore)));
    _feature.GetLeaderboard(eventId)
        .SamplePerFrame()
        .Subscribe([this, eventId](const BossEventLeaderboard& entries) { ShowLeaderboard(eventId, *entries); })
        .AddTo(_stateDisposer);
    if (isActive) {
        // The values are dropped, as ShowPlayButton reads the payment itself. They only tell when
        // to redraw: another way to pay, a new gem balance, or a tick of the ticket refill that
        // the cooldown text counts down.
        CombineLatest([](PlayPaymentType, std::int64_t, double) { return Unit{}; },
                      static_cast<const Observable<PlayPaymentType>&>(_payment.PlayPayment()),
                      static_cast<const Observable<std::int64_t>&>(_payment.GemCurrency()),
                      static_cast<const Observable<double>&>(_payment.TicketCurrency().SecondsLeftToRefill()))
            .Subscribe([this] { ShowPlayButton(); })
            .AddTo(_stateDisposer);
    }
    if (IFeatureNotificationModel* const* badge =
            _eventHubNotificationModel.FeaturesNotification().Find(GameMode::BossEvent)) {
        (*badge)
            ->ShowNotification()
            .Subscribe([this](bool shown) { View().NotificationGroup->SetActive(shown); })
            .AddTo(_stateDisposer);
    } else {
        view.NotificationGroup->SetActive(false);
    }
}

// Joins a group for the event unless the savegame already has one, in which case no request is
// sent. Failures are repeated for as long as the player agrees to retry.
Task<bool> BossEventPanelPresenter::TryRegisterForEvent(std::string eventId) {
    for (;;) {
        // Read again on each pass, since the savegame can change during the waits; a group id that
        // has arrived meanwhile ends the loop.
        const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
        if (!record)
            co_return false;
        if (!record->GroupId.empty())
            co_return true;
        const auto result = co_await _feature.RegisterInBossEvent(eventId, _persistence.CurrentLeague().Value());
        if (result.Success()) {
            // A new event's offers are news again.
            if (_bossOfferModel)
                _bossOfferModel->ClearVisitedNotification();
            co_return true;
        }
        if (!co_await _messages.AskToRetry(_stateDisposer.Token()))
            co_return false;
    }
}

// The seconds belong to the current event, which need not be the one shown. If event "a" is shown
// and "b" is current, "a" reads as finished and the seconds appear as the time to the next event;
// with no current id that second line is hidden.
void BossEventPanelPresenter::ShowTime(const std::string& eventId, bool isActive, double seconds) {
    BossEventPanelView& view = View();
    if (isActive) {
        view.TimeText->SetText(Formatter::EventCountDown(seconds, true));
    } else if (eventId == _model.CurrentId().Value()) {
        view.TimeText->SetText(Formatter::EventCountDown(seconds, false));
    } else {
        view.TimeText->SetText(ScriptLocalization::event_finished());
        const bool hasNext = !_model.CurrentId().Value().empty();
        view.NextEventTime->SetActive(hasNext);
        if (hasNext)
            view.NextEventTime->SetText(ScriptLocalization::next_event_in() + "\n" + Formatter::ShortTime(seconds));
    }
}

// Fills the rank and the player bubbles from the board. It runs again for each new board, so it
// sets the visibility of each bubble both ways.
void BossEventPanelPresenter::ShowLeaderboard(const std::string& eventId,
                                              const std::vector<LeaderboardEntry>& entries) {
    BossEventPanelView& view = View();
    // An empty board is treated as one still loading: all bubbles appear with their loading sign
    // and the rank is a dash.
    if (entries.empty()) {
        view.Rank->SetText("-");
        for (BossEventPlayerBubbleView* bubble : view.PlayerBubbles) {
            bubble->SetActive(true);
            bubble->Loading->SetActive(true);
        }
        return;
    }
    const std::string userId = _social.UserId();
    const auto own = std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    // The board's score for the player is offered to the savegame, together with the hero its
    // picture names.
    if (own != entries.end())
        _persistence.TryUpdateScore(eventId, own->Highscore, 0, HeroOfBoardPicture(own->Picture.value_or(""), _heroes));
    // The third entry is at distance 2 and reads 3; a player not on the board reads 0.
    view.Rank->SetText(Formatter::Amount(own == entries.end() ? 0 : own - entries.begin() + 1));
    for (std::size_t index = 0; index < view.PlayerBubbles.size(); ++index) {
        BossEventPlayerBubbleView& bubble = *view.PlayerBubbles[index];
        bubble.Loading->SetActive(false);
        bubble.Rank->SetText(Formatter::Amount(index + 1));
        // With three bubbles and two entries the third bubble is hidden, and the check below keeps
        // it from reading past the board's end.
        bubble.SetActive(index < entries.size());
        if (index >= entries.size())
            continue;
        const LeaderboardEntry& entry = entries[index];
        // Names are other players' own words: never markup.
        bubble.Name->SetText(EscapeRichText(entry.Name.value_or("")));
        // Yellow needs both battle pass data and a pass that counts as owned by the clock;
        // otherwise white, set outright because bubbles are reused.
        bubble.Name->SetColor(entry.BattlePass && IsUserBattlePassOwner(*entry.BattlePass, _clock)
                                  ? Colors::BattlePassNameYellow
                                  : Color::White());
        bubble.Score->SetText(Formatter::Minified(static_cast<double>(entry.Highscore)));
        ShowPicture(*bubble.Avatar, entry.Picture.value_or(""), _heroes);
    }
}

// Writes the label of the play button for the present way to pay. Called only by the subscription
// that SetupEvent makes for an active event.
void BossEventPanelPresenter::ShowPlayButton() {
    ReactiveButton& button = *View().PlayButton;
    const std::string play = ScriptLocalization::play();
    switch (_payment.PlayPayment().Value()) {
    case PlayPaymentType::Tickets:
        button.SetText(play + "\n" +
                       Formatter::Currency(static_cast<double>(_payment.OneLevelPayment().Amount),
                                           CurrencyType::BossEventTicket, true));
        button.SetInteractable(true);
        break;
    case PlayPaymentType::Gems: {
        const ItemDto price = _payment.GetGemPayment();
        // An exact balance is enough. With 80 gems and a price of 100 the price turns red, but the
        // button stays usable, because Play then leads to the gem shop.
        const bool canPay = _payment.GemCurrency().Value() >= price.Amount;
        const std::string text = Formatter::Currency(static_cast<double>(price.Amount), CurrencyType::Gems, true);
        button.SetText(play + "\n" + (canPay ? text : Colorize(text, Colors::RedNoMoney)));
        button.SetInteractable(true);
        break;
    }
    case PlayPaymentType::Cooldown:
        button.SetText(ScriptLocalization::guild_refreshes_btn() + "\n" +
                       Formatter::ShortTime(_payment.TicketCurrency().SecondsLeftToRefill().Value(), true));
        // Play has no check for the cooldown, so this is what stops a run from being started
        // meanwhile.
        button.SetInteractable(false);
        break;
    // A new payment type needs a case here, or the first redraw with it throws.
    default: throw std::out_of_range("Not implemented");
    }
}

// Checks at the moment of the tap, in order: enough gems if gems are the payment, then a hero of
// the event's faction, then the start. A failed check opens the place to mend it and ends there,
// so the player taps play again.
void BossEventPanelPresenter::Play() {
    const BossEventSettings* event = _model.VisibleEvent().Value();
    if (_payment.PlayPayment().Value() == PlayPaymentType::Gems &&
        _currencies.GetCurrency(CurrencyType::Gems).Value() < _payment.GetGemPayment().Amount) {
        _shop.Show(ShopCategoryType::Gems);
        return;
    }
    const HeroId selected = _heroFeature.SelectedHeroId().Value();
    // If the selected hero is not found the pointer is null, and the faction check is passed over.
    const IHeroModel* hero = _heroFeature.Heroes().GetValueOrDefault(selected, nullptr);
    if (event && hero && hero->Faction() != event->HeroFaction) {
        _quickSwap.OpenForFaction(event->HeroFaction);
        return;
    }
    if (event)
        _levelStarter.TryPlayBossEvent(event);
}

} // namespace brackwold
