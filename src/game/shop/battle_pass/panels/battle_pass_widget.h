/*
 * Splits the widget in two: a view that holds the nodes and animates them, and a presenter that
 * listens to the models and calls the view's setters. The view knows no model and lets clicks out
 * through its button. The presenter hands its subscriptions to the injected disposer.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "engine/canvas/slider.h"
#include "engine/text/label.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

// The presenter holds these by reference, so declarations are enough here.
class IBattlePassModel;
class IBattlePassTierModelPool;
class IPanelManagementService;

/// The pass on the main screen: the tiers reached and the progress, or a pulsing call to claim.
class BattlePassWidgetView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }
    void SetLevel(const std::string& text) { _level->SetText(text); }
    void SetProgressText(const std::string& text) { _progress->SetText(text); }
    void SetPremium(bool premium);
    void SetProgress(float progress) { _slider->SetValue(progress); }
    Node& IconTransform() const { return *_icon; }
    void SetVisible(bool visible) { SetActive(visible); }
    void SetClaimable(bool claimable);

private:
    void Update() override;

    // Just one of the two is on after SetPremium, but the pulse scales both, so a switch in
    // mid-beat keeps the size.
    Node* _premium = nullptr;
    Node* _free = nullptr;
    ReactiveButton* _button = nullptr;
    Slider* _slider = nullptr;
    Label* _level = nullptr;
    Label* _progress = nullptr;
    Node* _icon = nullptr;
    std::vector<Node*> _activeOnClaimable;
    bool _pulsing = false;
    // Seconds into the current beat; Update wraps it at the beat's length and each SetClaimable
    // sets it back to 0.
    float _pulseTime = 0;

    COMPONENT(BattlePassWidgetView, _premium, _free, _button, _slider, _level, _progress, _icon, _activeOnClaimable);
};

/// Shows the widget from the pass's unlock on, and opens the pass's panel.
class BattlePassWidgetPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void SetupSubscriptions();
    void SetViewState(bool claimable, const BattlePassProgress& progress);

    IBattlePassModel& _battlePassModel = Inject();
    IBattlePassRewardsModel& _rewardsModel = Inject();
    BattlePassWidgetView& _view = Inject();
    IDisposer& _disposer = Inject();
    IPanelManagementService& _panelManagementService = Inject();
    IBattlePassTierModelPool& _battlePassTierModelPool = Inject();
};

} // namespace brackwold
