/*
 * Drives the battle pass panel: it turns the season, premium, progress and countdown streams into
 * view updates, and clicks into claims or a request for the sales popup. InitializeView makes the
 * row list and the subscriptions; SetupSeason then picks the theme and the row count, and the list
 * calls OnTierEnabled for a row that comes into sight. _theme and _rowCount carry the season from
 * SetupSeason to the rows, so both must be set before the list learns its new total. Opening
 * scrolls to the tier to act on and turns particles off; closing turns them on again.
 */
#include "game/shop/battle_pass/panels/battle_pass_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/battle_pass/battle_pass_season_config.h"
#include "game/shop/battle_pass/battle_pass_theme_config.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"
#include "game/shop/battle_pass/panels/battle_pass_tier_presenter.h"
#include "game/ui/format/formatter.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

void BattlePassPanelPresenter::InitializeView() {
    BattlePassPanelView& view = View();
    _resourceBars.Create(view.HudResources(), Lifetime());
    // Fixed lines: they say what the tuning must give, and playtest check holds the tuning to them.
    const std::string headStart = FormatText(ScriptLocalization::StartingUpgrades_heroStatDesc(), 1);
    view.SetBenefitsText(
        {"+5% " + ScriptLocalization::coin_bonus(), "+20 " + ScriptLocalization::energy_limit(), headStart});
    // Both buttons only send a request through the popup model; BattlePassPopupPresenter listens
    // to it and opens the popup.
    Merge(view.ActivateButton().OnButtonClicked(), view.HeroButton().OnButtonClicked())
        .Subscribe([this] { _battlePassPopupModel.OpenDefault().OnNext(OfferPopupOpenBehaviour::Default); })
        .AddTo(Lifetime());
    _list = &_lists.Create(view.ScrollView());
    _list->FillWith(
        [this](BattlePassTierView& row, int index, IDisposer& whileShown) { OnTierEnabled(row, index, whileShown); });
    // The list starts empty because no theme is known yet; SetupSeason gives the real total.
    _list->Setup({.ItemHeight = RowHeight, .Spacing = RowSpacing, .Total = 0});
    // SetupSeason dereferences _list, so the list must exist before this subscription can run it.
    CombineLatestNonAlloc(_battlePassModel.SeasonConfig(), _battlePassPersistence.IsPremiumActive(),
                          _battlePassModel.Unlocked())
        .Subscribe([this] { SetupSeason(); })
        .AddTo(Lifetime());
    CombineLatestNonAlloc(_battlePassPersistence.IsPremiumActive(), _battlePassTierModelPool.CanClaimAnyReward())
        .Subscribe([this] {
            const bool premium = _battlePassPersistence.IsPremiumActive().Value();
            View().SetIsActive(premium);
            // Claiming everything at once is for premium owners: without premium the button stays
            // hidden even while free rewards wait, and those are claimed row by row.
            View().ClaimAllButton().SetVisible(premium && _battlePassTierModelPool.CanClaimAnyReward().Value());
        })
        .AddTo(Lifetime());
    _battlePassModel.SecondsLeftToReset()
        .Subscribe([this](double seconds) {
            View().SetTimeLeft(seconds > 0 ? Formatter::ShortTime(seconds) : ScriptLocalization::loading());
        })
        .AddTo(Lifetime());
    CombineLatestNonAlloc(_battlePassRewardsModel.CurrentProgress(), _battlePassRewardsModel.CurrentTier())
        .Subscribe([this] {
            const int tier = _battlePassRewardsModel.CurrentTier().Value();
            // The comparison is strict: at MaxTier itself the bar still shows progress, and only a
            // tier above it reads as maxed out.
            View().BattleProgressView().SetProgress(tier, _battlePassRewardsModel.CurrentProgress().Value(),
                                                    tier > IBattlePassModel::MaxTier);
        })
        .AddTo(Lifetime());
    view.ClaimAllButton().OnButtonClicked().Subscribe([this] { OnClaimAllPressed(); }).AddTo(Lifetime());
    // Nothing flies while the pass is open, as it lists what a claim pays itself: its counters take the claim at once,
    // rather than when the pass closes.
    _rewardsReceivedTrigger.Open()
        .Subscribe([this] {
            if (View().Visible())
                _currenciesPersistence.UpdateAllDelayed();
        })
        .AddTo(Lifetime());
    // The benefits fade out over the last twentieth of the list.
    view.ScrollView()
        .OnScrolled()
        .Subscribe([this](float position) { View().SetBenefitsFade(std::clamp(position / 0.05f, 0.0f, 1.0f)); })
        .AddTo(Lifetime());
}

void BattlePassPanelPresenter::SetupSeason() {
    const BattlePassSeasonConfig* season = _battlePassModel.SeasonConfig().Value();
    // Content checks hold every season to a theme; a season without one shows no rows rather than the wrong look.
    _theme = season ? _themes.Find(season->ThemeConfigReference) : nullptr;
    const bool ready = _theme && _battlePassTierModelPool.LastTierModel();
    if (_theme)
        View().SetTheme(*_theme, _battlePassPersistence.IsPremiumActive().Value());
    // One row more than the authored tiers, for the recurring ones: 30 models give 31 rows. A
    // total of zero also keeps rows from being shown without a theme, which OnTierEnabled
    // dereferences unchecked.
    _rowCount = ready ? static_cast<int>(_battlePassTierModelPool.ModelPool().Count()) + 1 : 0;
    _list->UpdateTotalCount(_rowCount);
}

void BattlePassPanelPresenter::OnTierEnabled(BattlePassTierView& view, int index, IDisposer& whileShown) {
    // Tiers count from 1 and rows from 0. With 31 rows, authored is 30: index 29 shows tier 30
    // from the pool, and index 30 gives tier 31, the recurring row.
    const int tier = index + 1;
    const int authored = _rowCount - 1;
    // Pooled rows go by the tier that they show, so that a script can find one.
    view.GetNode().SetName(fmt::format("tier{}", tier));
    view.SetTheme(*_theme);
    if (tier > authored) {
        if (IBattlePassLastTierModel* last = _battlePassTierModelPool.LastTierModel())
            _lastTierPresenters.Create(view.LastTierView(), *last, whileShown);
    } else if (IBattlePassTierModel* const* model = _battlePassTierModelPool.ModelPool().Find(tier)) {
        _tierPresenters.Create(view, **model, whileShown);
    }
    // Set for both kinds of row, since a pooled view may have shown the other kind before.
    view.SetLastTier(tier > authored);
}

// Gathers every claim into one list, so that the player gets a single rewards panel, and none when
// nothing was claimable.
void BattlePassPanelPresenter::OnClaimAllPressed() {
    ItemList granted;
    const auto add = [&granted](const ItemList& items) { granted.insert(granted.end(), items.begin(), items.end()); };
    for (IBattlePassTierModel* model : _battlePassTierModelPool.ModelPool().Values()) {
        if (model->FreeState().Value() == BattlePassTierState::Unlocked)
            add(model->ClaimFree());
        if (model->PremiumState().Value() == BattlePassTierState::Unlocked)
            add(model->ClaimPremium());
    }
    if (IBattlePassLastTierModel* last = _battlePassTierModelPool.LastTierModel()) {
        // More than one recurring payout can be waiting, so the state is read anew after each
        // claim. The loop relies on Claim to move the state away from Unlocked in the end.
        while (last->TierState().Value() == BattlePassTierState::Unlocked)
            add(last->Claim());
    }
    if (!granted.empty())
        _rewardsReceivedTrigger.Show(granted);
}

void BattlePassPanelPresenter::ScrollToCurrentTier() {
    // Tier 7 sits at index 6; the clamp keeps a tier of 0 from asking for index -1.
    _list->ScrollToIndex(std::max(_battlePassRewardsModel.FirstUnclaimedTierOrCurrent() - 1, 0));
}

Task<> BattlePassPanelPresenter::OpenAsync() {
    _currenciesPersistence.GetDelayed(CurrencyType::BattlePoints).Update();
    co_await PanelPresenter::OpenAsync();
    ScrollToCurrentTier();
    _particlesService.DisableParticles();
}

Task<> BattlePassPanelPresenter::CloseAsync() {
    // The counters are updated while particles are still off, and particles are back on before the
    // closing is awaited.
    _currenciesPersistence.UpdateAllDelayed();
    _particlesService.EnableParticles();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
