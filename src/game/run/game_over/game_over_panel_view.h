/*
 * Holds the panel's nodes and switches between its two states, while the presenter decides when.
 * The public pointers are there for the presenter to fill and wire; the groups and the counter
 * stay private to the state methods.
 */
#pragma once

#include "base/tasks/task.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class AdReactiveButton;
class DoubleRewardsView;
class IAudioService;
class Label;

/// First the offer of a revive, and then what the run has brought.
class GameOverPanelView final : public PanelView {
public:
    Label* TitleText = nullptr;
    Label* HintText = nullptr;
    Label* KillCountText = nullptr;
    Node* GrpKillCount = nullptr;
    Node* RewardGroup = nullptr;
    DoubleRewardsView* Offers = nullptr;
    AdReactiveButton* AdReviveButton = nullptr;
    ReactiveButton* NoAdsReviveButton = nullptr;
    ReactiveButton* GemsReviveButton = nullptr;
    ReactiveButton* InfoButton = nullptr;

    // Also hides the counter, so CountDown has to come after it.
    void SetReviveState();
    void SetGameOverState();
    /// Counts down from five in real time.
    Task<> CountDown(bool playLast, CancellationToken token);

private:
    IAudioService& _audioService = Inject();
    Node* _grpCounter = nullptr;
    Label* _reviveCounterTxt = nullptr;
    Node* _grpRevive = nullptr;
    Node* _grpResult = nullptr;

    // Names the node and control pointers, but not _audioService, which is injected.
    COMPONENT(GameOverPanelView, TitleText, HintText, KillCountText, GrpKillCount, RewardGroup, Offers, AdReviveButton,
              NoAdsReviveButton, GemsReviveButton, InfoButton, _grpCounter, _reviveCounterTxt, _grpRevive, _grpResult);
};

} // namespace brackwold
