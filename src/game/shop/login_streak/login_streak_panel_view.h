#pragma once

#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/label.h"
#include "game/shop/login_streak/login_streak_item_state.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/scroll_content_view.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

#include <utility>
#include <vector>

namespace brackwold {

/// One day of the streak: its icon, its number, and either a check, a claim or buy button, or when it comes.
class LoginStreakItemView final : public Component {
public:
    /// From 1. The icon grows grander every ten days, up to the fourth from day 31 on.
    void SetDay(int day);
    void SetBonusText(const std::string& text) { _bonusText->SetText(text); }
    void SetState(LoginStreakItemState state);
    ReactiveButton& ClaimButton() const { return *_claimButton; }
    ParticleEmitter& FxConfetti() const { return *_fxConfetti; }

private:
    Image* _icon = nullptr;
    Label* _dayText = nullptr;
    Label* _bonusText = nullptr;
    Node* _grpShine = nullptr;
    Node* _grpClaimed = nullptr;
    ReactiveButton* _claimButton = nullptr;
    Node* _futureGroup = nullptr;
    Label* _claimLaterText = nullptr;
    ParticleEmitter* _fxConfetti = nullptr;
    std::vector<SpriteRef> _icons;

    COMPONENT(LoginStreakItemView, _icon, _dayText, _bonusText, _grpShine, _grpClaimed, _claimButton, _futureGroup,
              _claimLaterText, _fxConfetti, _icons);
};

/// The streak's panel: the bonus, the cycle's progress and reward, the time to the next day, and the list of days.
class LoginStreakPanelView final : public PanelView {
public:
    /// The fill runs through each thirty days and starts again on every thirtieth.
    void SetProgress(std::pair<int, int> streak, float coinBonus);
    void SetTimeLeft(const std::string& text) { _timerText->SetText(text); }
    void SetTimerVisible(bool visible) { _timerGroup->SetActive(visible); }
    void SetStreakLostVisible(bool visible) { _grpStreakLost->SetActive(visible); }
    void SetFreeRestoresAvailableVisible(bool visible) { _freeRestoresAvailableText->SetActive(visible); }
    void SetFreeRestoresAvailableText(const std::string& text) { _freeRestoresAvailableText->SetText(text); }
    /// Fills the reward tiles in order and hides those beyond the items.
    void SetCycleReward(const std::vector<std::pair<SpriteRef, std::string>>& items);

    HudResourcesView& HudResources() const { return *_hudResourcesView; }
    ScrollContentView& Content() const { return *_content; }
    ReactiveButton& RestoreButton() const { return *_restoreButton; }
    ReactiveButton& ResetButton() const { return *_resetButton; }

private:
    ScrollContentView* _content = nullptr;
    Label* _timerText = nullptr;
    Label* _currentBonusText = nullptr;
    Label* _textWhere = nullptr;
    Node* _timerGroup = nullptr;
    Image* _progressBarFill = nullptr;
    Node* _grpStreakLost = nullptr;
    Label* _freeRestoresAvailableText = nullptr;
    ReactiveButton* _restoreButton = nullptr;
    ReactiveButton* _resetButton = nullptr;
    std::vector<Node*> _cycleRewards;
    HudResourcesView* _hudResourcesView = nullptr;

    COMPONENT(LoginStreakPanelView, _content, _timerText, _currentBonusText, _textWhere, _timerGroup, _progressBarFill,
              _grpStreakLost, _freeRestoresAvailableText, _restoreButton, _resetButton, _cycleRewards,
              _hudResourcesView);
};

} // namespace brackwold
