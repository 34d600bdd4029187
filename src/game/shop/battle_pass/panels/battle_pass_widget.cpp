/*
 * Drives the pass's widget from the models. The presenter ties visibility to the unlock and makes
 * its other subscriptions at the first unlock; from then on tier, progress, claimable rewards and
 * premium state reach the view through its setters. SetViewState chooses between the call to claim
 * and the plain progress, and the view's Update runs the pulse while that call stands.
 */
#include "game/shop/battle_pass/panels/battle_pass_widget.h"

#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <cmath>

#include <fmt/format.h>

namespace brackwold {

// Declared out here because a declaration inside the unnamed namespace would name a different
// class.
class BattlePassPanelView;

namespace {

/// A beat of three shrinking bumps, then a rest.
constexpr float PulseSeconds = 2.65f;

// The steps take 0.65 s, which leaves 2 s at scale 1. The cosine eases each step in and out: at
// 0.3 s the first two steps are spent, the third is halfway through and the scale is 1.05.
float PulseScale(float time) {
    constexpr std::pair<float, float> Steps[] = {{0.125f, 1.2f}, {0.125f, 1},   {0.1f, 1.1f},
                                                 {0.1f, 1},      {0.1f, 1.05f}, {0.1f, 1}};
    float from = 1;
    for (const auto& [seconds, to] : Steps) {
        if (time < seconds) {
            const float t = time / seconds;
            return from + (to - from) * (0.5f - 0.5f * std::cos(t * 3.14159265f));
        }
        time -= seconds;
        from = to;
    }
    return 1;
}

} // namespace

void BattlePassWidgetView::SetPremium(bool premium) {
    _premium->SetActive(premium);
    _free->SetActive(!premium);
}

void BattlePassWidgetView::SetClaimable(bool claimable) {
    _pulsing = claimable;
    _pulseTime = 0;
    // Update leaves the scale alone once the pulse is off, so without this reset the nodes could
    // stay at the size of a half-done bump.
    if (!claimable) {
        _premium->SetLocalScale(1);
        _free->SetLocalScale(1);
    }
    for (Node* node : _activeOnClaimable)
        node->SetActive(claimable);
}

void BattlePassWidgetView::Update() {
    if (!_pulsing)
        return;
    _pulseTime = std::fmod(_pulseTime + UnscaledDeltaTime(), PulseSeconds);
    const float scale = PulseScale(_pulseTime);
    _premium->SetLocalScale(scale);
    _free->SetLocalScale(scale);
}

void BattlePassWidgetPresenter::Initialize() {
    _battlePassModel.Unlocked().Subscribe([this](bool unlocked) { _view.SetVisible(unlocked); }).AddTo(_disposer);
    // First lets the setup run once, so a later unlock cannot subscribe everything twice.
    _battlePassModel.Unlocked().IfTrue().First().Subscribe([this] { SetupSubscriptions(); }).AddTo(_disposer);
}

void BattlePassWidgetPresenter::SetupSubscriptions() {
    _view.Button()
        .OnButtonClicked()
        .Subscribe([this] { _panelManagementService.Open<BattlePassPanelView>(); })
        .AddTo(_disposer);
    // The level shown is one less than the current tier: below the cap, tier 5 shows 4, and a tier
    // past MaxTier shows MaxTier.
    _rewardsModel.CurrentTier()
        .Subscribe(
            [this](int tier) { _view.SetLevel(Formatter::Amount(std::min(tier, IBattlePassModel::MaxTier + 1) - 1)); })
        .AddTo(_disposer);
    CombineLatestNonAlloc(_battlePassTierModelPool.CanClaimAnyReward(), _rewardsModel.CurrentProgress())
        .Subscribe([this] {
            SetViewState(_battlePassTierModelPool.CanClaimAnyReward().Value(), _rewardsModel.CurrentProgress().Value());
        })
        .AddTo(_disposer);
    _battlePassModel.IsActive().Subscribe([this](bool premium) { _view.SetPremium(premium); }).AddTo(_disposer);
}

void BattlePassWidgetPresenter::SetViewState(bool claimable, const BattlePassProgress& progress) {
    // Claiming outranks the maxed-out text, and the return keeps the lines below from replacing
    // it.
    if (claimable) {
        _view.SetProgress(1);
        _view.SetProgressText(ScriptLocalization::claim());
        _view.SetClaimable(true);
        return;
    }
    const bool maxed = _rewardsModel.CurrentTier().Value() > IBattlePassModel::MaxTier;
    _view.SetProgress(maxed ? 1 : progress.Fraction);
    _view.SetProgressText(maxed ? ScriptLocalization::maxed_out_short()
                                : fmt::format("{}/{}", progress.Earned, progress.Needed));
    _view.SetClaimable(false);
}

} // namespace brackwold
