/*
 * Fills the early login streak panel with a tile per reward and keeps tiles and info text in step
 * with the model. InitializeView builds the tiles once and subscribes to the buttons, the streak
 * index and the server time; Refresh then sets each tile's state from the index. Claims go through
 * the model, whose index change comes back here as a refresh. The subscriptions are tied to the
 * presenter's lifetime.
 */
#include "game/shop/login_streak/early_login_streak_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/savegame.h"
#include "game/shop/login_streak/i_early_login_streak_model.h"
#include "game/shop/login_streak/login_streak_config.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

bool EarlyLoginStreakPanelPresenter::ShouldShowPopup() const {
    return _model.CanClaim();
}

void EarlyLoginStreakPanelPresenter::InitializeView() {
    EarlyLoginStreakPanelView& view = View();
    // Either button may be missing from the view. Closing by one of them also claims a reward that
    // is due, so dismissing the panel does not skip the day's gift.
    for (ReactiveButton* close : {view.CloseButton(), view.RaycastBlockerCloseButton()}) {
        if (close)
            close->OnButtonClicked().Subscribe([this] { ClaimIfPossible(); }).AddTo(Lifetime());
    }
    const ItemList& rewards = _config.EarlyLoginStreakRewards;
    // Rewards beyond the view's capacity get no tile, though UpdatePanel still counts them as
    // remaining.
    const std::size_t count = std::min(rewards.size(), view.Capacity());
    view.ShowItems(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Uses the same scaling arguments as the model's claim, so that the tile shows the amount
        // by the rule it is paid by.
        const ItemDto scaled = _calculator.ReplaceDTOs(rewards[k], ScalableMethod::GameRewards, true);
        const ItemData& item = _catalog.GetItem(scaled.Id);
        EarlyLoginStreakItemView& tile = view.Item(k);
        tile.SetDay(Formatter::DayX(static_cast<int>(k) + 1));
        tile.SetAmount(Formatter::Amount(scaled.Amount));
        tile.SetIcon(item.Icon);
        _tiles.push_back({&tile, static_cast<int>(k), item.Item.ItemType == ItemType::Heroes});
        tile.ClaimButton()
            .OnButtonClicked()
            .Subscribe([this, &tile, hero = _tiles.back().IsHero] {
                tile.SetClaimed(true, hero);
                _model.ClaimCurrentEarlyLoginStreak();
                // Brings the text up to date after the claim and closes the panel if that was the
                // last reward.
                UpdatePanel();
            })
            .AddTo(Lifetime());
        tile.ClaimButton()
            .OnButtonClickedNonInteractable()
            .Subscribe([this] {
                // While a claim is open, a locked tile that is tapped is not the next in line, so
                // the player is sent to the earlier one. Otherwise there is nothing to claim now.
                _messages.ShowToaster(_model.CanClaim() ? ScriptLocalization::unlock_previous_first()
                                                        : ScriptLocalization::comeback_tomorrow(),
                                      ToastSeconds);
            })
            .AddTo(Lifetime());
    }
    // Server time is a trigger too, so a tile can become claimable when the day changes while the
    // panel is open.
    Merge(_model.EarlyLoginStreakIndex().AsUnit(), _serverTime.LastReceivedTime().AsUnit())
        .Subscribe([this] { Refresh(); })
        .AddTo(Lifetime());
}

void EarlyLoginStreakPanelPresenter::Refresh() {
    const int claimed = _model.EarlyLoginStreakIndex().Value();
    const bool canClaim = _model.CanClaim();
    for (const Tile& tile : _tiles) {
        // With an index of 2, tiles 0 and 1 are claimed, tile 2 is claimable if the model allows
        // it, and later ones are neither.
        tile.View->SetClaimed(tile.Index < claimed, tile.IsHero);
        tile.View->SetClaimable(tile.Index == claimed && canClaim);
    }
    UpdatePanel();
}

void EarlyLoginStreakPanelPresenter::UpdatePanel() {
    const int remaining =
        static_cast<int>(_config.EarlyLoginStreakRewards.size()) - _model.EarlyLoginStreakIndex().Value();
    // Whole spans of a day since the savegame began, not calendar days.
    const auto elapsed =
        (_serverTime.LastReceivedTime().Value() - _metadata.CreatedUtc).Ticks() / TimeSpan::TicksPerDay;
    // With a window of 7 and 50 hours since creation, two whole days have passed and 5 are left.
    const auto daysLeft = _config.EarlyLoginStreakWindow - elapsed;
    const auto counted = [](std::string_view term, std::int64_t count) {
        // The count is used twice: to choose the counted form of the term, and as the number put
        // into it.
        return Colorize(FormatText(TranslateCounted(term, static_cast<double>(count)), count),
                        Colors::BattlePassYellow);
    };
    View().SetInfoText(FormatText(ScriptLocalization::early_login_streak_description(),
                                  counted(ScriptTerms::x_gifts, remaining),
                                  counted(ScriptTerms::x_days_left, daysLeft)));
    // A claim by button can reach this twice, through Refresh and through the click handler, so
    // IsOpen keeps the second pass from closing again.
    if (_model.HasCollectedAllRewards() && IsOpen())
        Close();
}

void EarlyLoginStreakPanelPresenter::ClaimIfPossible() {
    // The check is needed because the close buttons work on days without a claim too, and the
    // model's claim does not test for that.
    if (_model.CanClaim())
        _model.ClaimCurrentEarlyLoginStreak();
}

} // namespace brackwold
