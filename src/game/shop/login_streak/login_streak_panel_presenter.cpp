/*
 * Fills the login streak panel from its models and turns clicks into calls on them. Initialize
 * wires the main screen button and the deep links, which need no view; InitializeView builds the
 * list and subscribes the view to the panel model. New rows arrive in OnNewData, which sets the
 * list's count, and Fill dresses the tiles through the callback given to FillWith. Clicks run
 * through the flow methods to the panel model. _list is null until InitializeView has run, so
 * whatever scrolls or populates must come after it.
 */
#include "game/shop/login_streak/login_streak_panel_presenter.h"

#include "game/app/audio/i_audio_service.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/login_streak/i_login_streak_model.h"
#include "game/shop/login_streak/login_streak_config.h"
#include "game/shop/panel/shop_panel_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

namespace {

// Only the first part of a link is compared, so what follows it makes no difference; an empty link
// is turned away before front() is called.
bool IsLoginStreakLink(const DeepLink& link) {
    return !link.empty() && link.front() == LoginStreakPanelPresenter::LoginStreak;
}

} // namespace

void LoginStreakPanelPresenter::Initialize() {
    // The notification is on in two cases: a day can be claimed, or the streak is broken.
    _buttons.Add<LoginStreakPanelView>(
        MainScreenButtonId::LoginStreak,
        {.UnlockChapter = _unlocks.LoginStreakUnlockChapter,
         .Notification = CombineLatest([](bool canClaim, bool active) { return canClaim || !active; },
                                       _model.CanClaim(), _model.IsActive())});
    // A link to a locked streak is used up all the same.
    const auto openFromLink = [this] {
        _deepLinks.ClearDeepLinks();
        if (_model.IsUnlocked().Value())
            Open();
    };
    _deepLinks.DeeplinkUrls()
        .ObserveAdd()
        .Filter([](const auto& added) { return IsLoginStreakLink(added.Value); })
        .Subscribe(openFromLink)
        .AddTo(Lifetime());
    // Links that came in before the subscription raise no add event, so those already held are
    // searched once. The call waits until the search is over, because it clears the collection
    // being searched.
    if (std::ranges::any_of(_deepLinks.DeeplinkUrls(), IsLoginStreakLink))
        openFromLink();
}

void LoginStreakPanelPresenter::InitializeView() {
    LoginStreakPanelView& view = View();
    _list = &_lists.Create(view.Content());
    // The rows are read anew on each call, so a tile shows the model's current list. An index past
    // the end leaves the tile as it is.
    _list->FillWith([this](LoginStreakItemView& tile, int index) {
        const std::vector<LoginStreakDTO>& rows = Rows();
        if (index < static_cast<int>(rows.size()))
            Fill(tile, rows[static_cast<std::size_t>(index)]);
    });
    // The total stays 0 until Populate sets it. The list has to exist before the subscription to
    // the rows, whose handler uses it.
    _list->Setup({.ItemHeight = ItemHeight, .Spacing = Spacing, .Total = 0});
    _resourceBars.Create(view.HudResources(), Lifetime());
    _panelModel.LoginStreakList()
        .Filter([](const std::vector<LoginStreakDTO>* list) { return list && !list->empty(); })
        .Subscribe([this](const std::vector<LoginStreakDTO>* list) { OnNewData(*list); })
        .AddTo(Lifetime());
    _panelModel.SecondsToReset()
        .Subscribe([this](double seconds) {
            View().SetTimeLeft(seconds <= 0 ? ScriptLocalization::loading() : Formatter::LongTime(seconds));
        })
        .AddTo(Lifetime());
    _panelModel.TimerVisibility()
        .Subscribe([this](bool visible) { View().SetTimerVisible(visible); })
        .AddTo(Lifetime());
    _panelModel.StreakLostVisibility()
        .Subscribe([this](bool visible) { View().SetStreakLostVisible(visible); })
        .AddTo(Lifetime());
    view.RestoreButton().OnButtonClicked().Subscribe([this] { RestoreFlow(); }).AddTo(Lifetime());
    view.ResetButton()
        .OnButtonClicked()
        .Subscribe([this] {
            // The click alone resets nothing: ResetFlow gets the answer and acts only on a yes.
            _messages.AskForConfirmation(
                ScriptLocalization::coin_streak_reset_confirm(), [this](bool confirmed) { ResetFlow(confirmed); },
                ButtonColor::Red);
        })
        .AddTo(Lifetime());
    // The restore button's text depends on whether the gems suffice, which a visit to the shop can
    // change.
    ForPanel<ShopPanelView>(Panels().OnClosed()).Subscribe([this] { RefreshPriceTexts(); }).AddTo(Lifetime());
    std::vector<std::pair<SpriteRef, std::string>> reward;
    for (const ItemDto& item : _config.OneCycleReward)
        reward.emplace_back(_catalog.GetItem(item.Id).Icon, Formatter::Amount(static_cast<double>(item.Amount)));
    view.SetCycleReward(reward);
}

Task<> LoginStreakPanelPresenter::OpenAsync() {
    // The task is awaited last, so the scroll and the texts do not wait for the opening to finish.
    // InitializeView must have run by the time ScrollToCurrentDay uses _list.
    Task<> opening = PanelPresenter::OpenAsync();
    ScrollToCurrentDay();
    RefreshPriceTexts();
    co_await opening;
}

const std::vector<LoginStreakDTO>& LoginStreakPanelPresenter::Rows() const {
    // A static empty list gives the reference something lasting to point to while the model has no
    // rows.
    static const std::vector<LoginStreakDTO> none;
    const std::vector<LoginStreakDTO>* rows = _panelModel.LoginStreakList().Value();
    return rows ? *rows : none;
}

void LoginStreakPanelPresenter::OnNewData(const std::vector<LoginStreakDTO>& list) {
    Populate(list);
    // The bonus that a run gets: a broken streak gives none until it is restored.
    const bool granted = _model.IsActive().Value() && _model.CurrentStreakDays().Value() > 0;
    // With a coin bonus of 12, an active streak of at least one day passes 12.0; a broken one, or
    // one of 0 days, passes 0.0.
    View().SetProgress(_panelModel.CurrentBonus(),
                       granted ? static_cast<float>(_model.CurrentCoinBonus().Value()) : 0.0f);
    RefreshPriceTexts();
}

void LoginStreakPanelPresenter::Populate(const std::vector<LoginStreakDTO>& list) {
    _list->UpdateTotalCount(static_cast<int>(list.size()));
}

void LoginStreakPanelPresenter::Fill(LoginStreakItemView& tile, const LoginStreakDTO& row) {
    // LoginStreak counts from 0: row 0 is day 1.
    const int day = row.LoginStreak + 1;
    tile.SetState(row.LoginStreakItemState);
    tile.SetDay(day);
    // The last day that adds to the bonus is the maximum itself: with a maximum of 30, day 30
    // still reads +1% and day 31 reads that the maximum is reached.
    tile.SetBonusText(day > _config.MaxCoinBonusStreakDays ? ScriptLocalization::max_bonus_reached()
                                                           : "+1% " + ScriptLocalization::coin_bonus());
    ReactiveButton& button = tile.ClaimButton();
    if (row.LoginStreakItemState == LoginStreakItemState::Buyable) {
        button.SetText(ScriptLocalization::unlock() + "\n" +
                       Formatter::CanBuyWithCurrency(_panelModel.BuyDayPrice(), CurrencyType::Gems,
                                                     _panelModel.HasEnoughGemsToPurchaseDay(), true));
        // Drops the earlier click before adding the new one; otherwise a tile filled twice would
        // run its flow twice on one tap.
        _tileButton.Clear();
        button.OnButtonClicked().Subscribe([this, &tile] { BuyFlow(tile); }).AddTo(_tileButton);
    } else if (row.LoginStreakItemState == LoginStreakItemState::Available) {
        button.SetText(ScriptLocalization::claim());
        _tileButton.Clear();
        button.OnButtonClicked().Subscribe([this, &tile] { ClaimFlow(tile); }).AddTo(_tileButton);
    }
}

void LoginStreakPanelPresenter::ClaimFlow(LoginStreakItemView& tile) {
    // The argument is evaluated first, so the claim is made before the confetti and the sound
    // start.
    TileEffect(tile, _panelModel.Claim());
}

void LoginStreakPanelPresenter::BuyFlow(LoginStreakItemView& tile) {
    // Checked again at the tap, since the gems may have changed after Fill wrote the price.
    // Without enough gems nothing is bought, and the player has to tap again after the shop.
    if (!_panelModel.HasEnoughGemsToPurchaseDay()) {
        _shop.Show(ShopCategoryType::Gems);
        return;
    }
    TileEffect(tile, _panelModel.BuyDay());
}

void LoginStreakPanelPresenter::TileEffect(LoginStreakItemView& tile, const ItemList& granted) {
    tile.FxConfetti().Play();
    _audio.PlaySfx(SfxClipType::LevelUp, 1, 1, 1);
    if (!granted.empty())
        _rewardsReceived.Show(granted);
}

void LoginStreakPanelPresenter::RestoreFlow() {
    // One call serves both the free and the paid restore; the shop opens only when neither is
    // possible.
    if (_panelModel.FreeResetAvailable() || _panelModel.HasEnoughGemsToRestoreStreak())
        _panelModel.RestoreStreak();
    else
        _shop.Show(ShopCategoryType::Gems);
}

void LoginStreakPanelPresenter::ResetFlow(bool confirmed) {
    if (!confirmed)
        return;
    _panelModel.ResetStreak();
    _list->ScrollToIndex(0);
}

void LoginStreakPanelPresenter::RefreshPriceTexts() {
    LoginStreakPanelView& view = View();
    const bool free = _panelModel.FreeResetAvailable();
    view.SetFreeRestoresAvailableVisible(free);
    // The count is written even while its label is hidden. With 2 free restores the button's text
    // ends in "(2)"; with none it shows the gem price on a second line.
    view.SetFreeRestoresAvailableText(Formatter::YouHaveXFreeRestores(_panelModel.FreeResetCount()));
    view.RestoreButton().SetText(
        free ? fmt::format("{} ({})", ScriptLocalization::restore_for_free(), _panelModel.FreeResetCount())
             : ScriptLocalization::restore() + "\n" +
                   Formatter::CanBuyWithCurrency(_panelModel.StreakResetCost(), CurrencyType::Gems,
                                                 _panelModel.HasEnoughGemsToRestoreStreak(), true));
}

void LoginStreakPanelPresenter::ScrollToCurrentDay() {
    const std::vector<LoginStreakDTO>& rows = Rows();
    const auto first = [&rows](LoginStreakItemState state) {
        return std::ranges::find_if(rows,
                                    [state](const LoginStreakDTO& row) { return row.LoginStreakItemState == state; });
    };
    // The first claimable row wins, then the first Later row. With neither, the list stays where
    // it is.
    auto row = first(LoginStreakItemState::Available);
    if (row == rows.end())
        row = first(LoginStreakItemState::Later);
    if (row == rows.end())
        return;
    // A lost streak scrolls one row higher: LoginStreak 5 gives index 4, and 0 gives -1, which is
    // raised to 0. This takes LoginStreak to be the row's position in the list.
    const int index = row->LoginStreak - (_panelModel.StreakLostVisibility().Value() ? 1 : 0);
    _list->ScrollToIndex(std::max(index, 0));
}

} // namespace brackwold
