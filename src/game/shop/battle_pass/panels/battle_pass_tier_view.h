#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/text/label.h"
#include "game/run/player/hero_id.h"
#include "game/shop/battle_pass/battle_pass_theme_config.h"
#include "game/shop/battle_pass/battle_pass_tier_state.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// One reward of a tier: its icon and amount, and a claim button, a check or a lock.
class BattlePassSlotView final : public Component {
public:
    void SetIcon(const SpriteRef& sprite) { _icon->SetSprite(sprite); }
    /// The tile under the reward, in the season's look.
    void SetBackground(const SpriteRef& sprite) { _tile->SetSprite(sprite); }
    void SetAmount(const std::string& text) { _amount->SetText(text); }
    ReactiveButton& ClaimButton() const { return *_claimButton; }
    /// The hand that asks for a hero to be chosen.
    void SetShowPointer(bool shows);
    /// A chosen hero's shard card in place of the icon, where the slot has one.
    void SetShowHeroShard(bool shows);
    void SetHeroShardData(std::int64_t amount, HeroId hero);
    void SetState(BattlePassTierState state);

    /// Each step of the pointer's nudge, in seconds.
    static constexpr float PointerStepDuration = 0.5f;

private:
    void Update() override;

    Image* _tile = nullptr;
    Image* _icon = nullptr;
    Label* _amount = nullptr;
    ReactiveButton* _claimButton = nullptr;
    std::vector<Node*> _fx;
    Node* _collected = nullptr;
    Node* _locked = nullptr;
    IfPresent<Widget> _pointer;
    /// A node whose card shows an `IHeroShardCard`.
    IfPresent<Node> _heroShardView;
    float _pointerTime = 0;

    COMPONENT(BattlePassSlotView, _tile, _icon, _amount, _claimButton, _fx, _collected, _locked, _pointer,
              _heroShardView);
};

/// The recurring tiers' row: one reward that each tier past the authored ones pays again.
class BattlePassLastTierView final : public Component {
public:
    /// Kept for the states that follow.
    void SetTheme(const BattlePassThemeConfig& theme);
    void SetState(bool hasReached, bool isPremium);
    void SetLeftText(const std::string& text) { _leftText->SetText(text); }
    void SetRightText(const std::string& text) { _rightText->SetText(text); }
    BattlePassSlotView& Slot() const { return *_slot; }

private:
    BattlePassSlotView* _slot = nullptr;
    Label* _leftText = nullptr;
    Label* _rightText = nullptr;
    Slider* _slider = nullptr;
    Image* _overlayLastTier = nullptr;
    const BattlePassThemeConfig* _theme = nullptr;

    COMPONENT(BattlePassLastTierView, _slot, _leftText, _rightText, _slider, _overlayLastTier);
};

/// A row of the pass: a tier with its free and premium rewards and the bar that joins it to the tier before, or, as
/// the list's last row, the recurring tiers.
class BattlePassTierView final : public Component {
public:
    /// Kept for the states that follow; the list's last row takes it too.
    void SetTheme(const BattlePassThemeConfig& theme);
    /// The bar is full on the first tier and on those reached, half on the tier in progress. Needs a theme.
    void SetState(BattlePassTierState tierState, float tierProgress, bool showCompletedDivider,
                  bool previousTierFinished, bool isFirst);
    void SetTierLevel(const std::string& text) { _tierLevelText->SetText(text); }
    void SetLastTier(bool last);
    BattlePassSlotView& FreeSlot() const { return *_freeSlot; }
    BattlePassSlotView& PremiumSlot() const { return *_premiumSlot; }
    ReactiveButton& ShowPopupButton() const { return *_showPopupButton; }
    BattlePassLastTierView& LastTierView() const { return *_battlePassLastTierView; }

private:
    BattlePassSlotView* _freeSlot = nullptr;
    BattlePassSlotView* _premiumSlot = nullptr;
    Slider* _tierProgressSlider = nullptr;
    Label* _tierLevelText = nullptr;
    Image* _tierLeveBg = nullptr;
    ReactiveButton* _showPopupButton = nullptr;
    BattlePassLastTierView* _battlePassLastTierView = nullptr;
    Node* _tierRoot = nullptr;
    Node* _bottomDivider = nullptr;
    Node* _bottomDividerLast = nullptr;
    Image* _overlayPremium = nullptr;
    Image* _overlayFree = nullptr;
    const BattlePassThemeConfig* _theme = nullptr;

    COMPONENT(BattlePassTierView, _freeSlot, _premiumSlot, _tierProgressSlider, _tierLevelText, _tierLeveBg,
              _showPopupButton, _battlePassLastTierView, _tierRoot, _bottomDivider, _bottomDividerLast, _overlayPremium,
              _overlayFree);
};

} // namespace brackwold
