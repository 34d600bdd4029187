#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/label.h"
#include "game/shop/battle_pass/battle_pass_theme_config.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/scroll_content_view.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

#include <array>
#include <vector>

namespace brackwold {

/// The tier reached and how far the next one is filled; past the last tier, only that it is maxed out.
class BattlePassProgressLevelView final : public Component {
public:
    void SetProgress(int tier, const BattlePassProgress& progress, bool isMaxTier);

private:
    Slider* _sliderProgress = nullptr;
    Label* _tierText = nullptr;
    Label* _progressText = nullptr;

    COMPONENT(BattlePassProgressLevelView, _sliderProgress, _tierText, _progressText);
};

/// The monthly pass: the time left, the tier reached, what premium brings and the list of tiers.
class BattlePassPanelView final : public PanelView {
public:
    void SetIsActive(bool active);
    void SetTimeLeft(const std::string& text) { _timerText->SetText(text); }
    /// Three fixed lines.
    void SetBenefitsText(const std::array<std::string, 3>& lines);
    void SetBenefitsFade(float alpha) { _benefitsButtonGroup->SetAlpha(alpha); }
    /// The header in the season's look, and the coins that rain behind it.
    void SetTheme(const BattlePassThemeConfig& theme, bool isPremiumActive);
    ScrollContentView& ScrollView() const { return *_scrollView; }
    ReactiveButton& ActivateButton() const { return *_activateButton; }
    ReactiveButton& HeroButton() const { return *_heroButton; }
    ReactiveButton& ClaimAllButton() const { return *_claimAllButton; }
    BattlePassProgressLevelView& BattleProgressView() const { return *_passProgressLevelView; }
    HudResourcesView& HudResources() const { return *_hudResources; }

private:
    ScrollContentView* _scrollView = nullptr;
    ReactiveButton* _activateButton = nullptr;
    ReactiveButton* _claimAllButton = nullptr;
    std::vector<Node*> _grpActive;
    std::vector<Node*> _grpInactive;
    Label* _timerText = nullptr;
    Label* _benefitsText = nullptr;
    Widget* _benefitsButtonGroup = nullptr;
    BattlePassProgressLevelView* _passProgressLevelView = nullptr;
    ReactiveButton* _heroButton = nullptr;
    Image* _header = nullptr;
    Image* _headerOverlay = nullptr;
    ParticleEmitter* _coinFall = nullptr;
    /// Coins a second, without and with the premium pass.
    float _coinsAmountDefault = 0;
    float _coinsAmountPremium = 0;
    HudResourcesView* _hudResources = nullptr;

    COMPONENT(BattlePassPanelView, _scrollView, _activateButton, _claimAllButton, _grpActive, _grpInactive, _timerText,
              _benefitsText, _benefitsButtonGroup, _passProgressLevelView, _heroButton, _header, _headerOverlay,
              _coinFall, _coinsAmountDefault, _coinsAmountPremium, _hudResources);
};

} // namespace brackwold
