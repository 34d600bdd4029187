/*
 * Draws one day's tile and the panel's progress and cycle reward from values handed in by the
 * presenter. Tiles can be filled again with another day, so SetState sets the visibility of each
 * group both ways and not only when it turns on.
 */
#include "game/shop/login_streak/login_streak_panel_view.h"

#include "game/localisation/script_localization.h"
#include "game/shop/login_streak/login_streak_config.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

namespace brackwold {

void LoginStreakItemView::SetDay(int day) {
    if (day >= 1 && !_icons.empty()) {
        // Days 1 to 10 give band 0 and day 11 gives band 1. With four icons, day 45 works out as 4
        // and is held at 3, the last one. A day below 1 or an empty icon list keeps the current
        // sprite, but the text still changes.
        const std::size_t band = std::min<std::size_t>(static_cast<std::size_t>((day - 1) / 10), _icons.size() - 1);
        _icon->SetSprite(_icons[band]);
    }
    _dayText->SetText(ScriptLocalization::streak() + " " + Formatter::Amount(day));
}

void LoginStreakItemView::SetState(LoginStreakItemState state) {
    // Checked before any widget is touched, so a bad state throws and leaves the tile unchanged.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(LoginStreakItemState::Buyable))
        throw std::out_of_range("state");
    const bool actionable = state == LoginStreakItemState::Available || state == LoginStreakItemState::Buyable;
    const bool future = state == LoginStreakItemState::Tomorrow || state == LoginStreakItemState::Later;
    GetNode().Get<Widget>()->SetAlpha(state == LoginStreakItemState::Claimed ? 0.5f : 1.0f);
    _grpClaimed->SetActive(state == LoginStreakItemState::Claimed);
    _grpShine->SetActive(actionable);
    _futureGroup->SetActive(future);
    _claimButton->SetActive(actionable);
    if (actionable)
        _claimButton->SetTheme(state == LoginStreakItemState::Available ? ButtonTheme::Green : ButtonTheme::Purple);
    if (future)
        _claimLaterText->SetText(state == LoginStreakItemState::Tomorrow ? ScriptLocalization::claim_tomorrow()
                                                                         : ScriptLocalization::claim_later());
}

void LoginStreakPanelView::SetProgress(std::pair<int, int> streak, float coinBonus) {
    // Only the second number of the pair is used. In a cycle of 30, 45 days leave 15 and fill half
    // the bar. The casts keep the division from being a whole-number one, which would give 0.
    _progressBarFill->SetFillAmount(static_cast<float>(streak.second % LoginStreakConfig::OneCycleDays) /
                                    static_cast<float>(LoginStreakConfig::OneCycleDays));
    _currentBonusText->SetText(Formatter::CurrentCoinBonus(coinBonus));
    _textWhere->SetText(Formatter::CurrentCoinBonusInterrupted(streak.second));
}

void LoginStreakPanelView::SetCycleReward(const std::vector<std::pair<SpriteRef, std::string>>& items) {
    // Runs over the tiles, not the items, so items beyond the last tile are not shown. Each tile
    // that is filled needs children named "icon" and "amount".
    for (std::size_t i = 0; i < _cycleRewards.size(); ++i) {
        Node& tile = *_cycleRewards[i];
        tile.SetActive(i < items.size());
        if (i >= items.size())
            continue;
        tile.Find("icon")->Get<Image>()->SetSprite(items[i].first);
        tile.Find("amount")->Get<Label>()->SetText(items[i].second);
    }
}

} // namespace brackwold
