#pragma once

#include "base/math/color.h"
#include "base/tween/tween.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class IAudioService;
class Image;
class Label;
class Node;
class ProgressBar;
class ReactiveButton;
class SpeechBubbleView;
struct LuckyWheelBaseThemeConfig;

/// One sector of a wheel: its prize's icon and amount, or a hero's portrait, on the rarity's colour.
class LuckyWheelItemView final : public Component {
public:
    ReactiveButton& TooltipButton() const { return *_tooltipButton; }
    SpeechBubbleView& SpeechBubble() const { return *_speechBubble; }
    void SetupShared(const std::string& tooltip, Color rarityColor);
    void SetupAsItem(const SpriteRef& icon, const std::string& amount);
    void SetupAsHero(const SpriteRef& portrait);
    void SetIsHero(bool isHero);
    void SetIsHighlighted(bool highlighted);

private:
    /// The sector turns with the ring, and its amount stays upright where it goes, so that none reads upside down.
    void LateUpdate() override;

    Image* _rarityBackground = nullptr;
    Image* _icon = nullptr;
    Image* _highlight = nullptr;
    Image* _heroIcon = nullptr;
    Label* _amountText = nullptr;
    ReactiveButton* _tooltipButton = nullptr;
    SpeechBubbleView* _speechBubble = nullptr;

    COMPONENT(LuckyWheelItemView, _rarityBackground, _icon, _highlight, _heroIcon, _amountText, _tooltipButton,
              _speechBubble);
};

/// One spin-bonus milestone: its prize, the spins it needs or a tick, and a glow while it can be claimed.
class LuckyWheelSpinBonusView final : public Component {
public:
    void SetAmount(const std::string& amount);
    void SetTooltipText(const std::string& text);
    void SetRequiredSpins(const std::string& text);
    void SetRewardIcon(const SpriteRef& icon);
    void SetCollected(bool collected);
    void SetCanClaim(bool canClaim);
    void SetSpinTextColor(Color color);
    ReactiveButton& Button() const { return *_toolTipButton; }
    /// True shows the bubble for three seconds, or hides it when it shows.
    void ShowTooltip(bool show);

private:
    Image* _rewardIcon = nullptr;
    Image* _rewardIconCollected = nullptr;
    SpeechBubbleView* _bubbleView = nullptr;
    Label* _amount = nullptr;
    Label* _requiredSpins = nullptr;
    ReactiveButton* _toolTipButton = nullptr;
    Node* _canClaimFx = nullptr;

    COMPONENT(LuckyWheelSpinBonusView, _rewardIcon, _rewardIconCollected, _bubbleView, _amount, _requiredSpins,
              _toolTipButton, _canClaimFx);
};

/// The wheel of either event: a ring of sectors on a turning root, the two spin buttons with their labels, the
/// fast-forward and info buttons, the offer bubble, the time left and the spin-bonus bar. It holds no rules; it builds
/// the turn of one spin and knows where each sector sits.
///
/// With the pointer at the top, sector i of n sits at 270 - 360 (i + 1) / n degrees on the unturned ring, so that the
/// end angle of a spin brings it under the pointer.
class LuckyWheelView final : public Component {
public:
    const std::vector<LuckyWheelItemView*>& RewardItems() const { return _rewardItems; }
    const std::vector<LuckyWheelSpinBonusView*>& SpinBonusEntries() const { return _spinBonusEntries; }
    ReactiveButton& SpinOnceButton() const { return *_spinOnceButton; }
    ReactiveButton& SpinMultipleButton() const { return *_spinMultipleButton; }
    ReactiveButton& InfoButton() const { return *_infoButton; }
    ReactiveButton& FastForwardAnimationButton() const { return *_fastForwardAnimationButton; }
    ReactiveButton& OfferBubble() const { return *_offerBubble; }
    Image& OfferBubbleIcon() const { return *_offerBubbleIcon; }
    int AmountOfItems() const { return _amountOfItems; }

    void SetCurrentSpins(const std::string& text);
    void SetTimeLeft(const std::string& text);
    void SetSpinOnceLabelText(const std::string& text);
    void SetSpinMultipleLabelText(const std::string& text);
    void SetCurrentProgress(float progress);
    void SetAllowFastForwardAnimation(bool allow);
    void SetSpinOnceCurrencyIcon(const SpriteRef& icon);
    void SetSpinMultipleCurrencyIcon(const SpriteRef& icon);

    /// Degrees to add to a spin's base angle so that sector `index` ends under the pointer: -360 (n - 1 - i) / n.
    float GetTargetRotation(int index) const;
    /// Builds and plays one spin's turn, its sound and the blinks of the sector; a fast one is a tenth as long.
    Tween SpinOnce(float targetRotation, int rewardIndex, bool fast);
    void ResetVisuals();
    void SetSprites(const LuckyWheelBaseThemeConfig& theme, const SpriteRef& wheelFace);

private:
    void Awake() override;

    IAudioService& _audioService = Inject();
    Node* _itemsRoot = nullptr;
    int _amountOfItems = 8;
    std::vector<LuckyWheelItemView*> _rewardItems;
    ReactiveButton* _infoButton = nullptr;
    ReactiveButton* _fastForwardAnimationButton = nullptr;
    ReactiveButton* _offerBubble = nullptr;
    Image* _offerBubbleIcon = nullptr;
    Label* _timeLeft = nullptr;
    ReactiveButton* _spinOnceButton = nullptr;
    Label* _spinOnceLabelText = nullptr;
    Image* _spinOnceCurrencyIcon = nullptr;
    Label* _spinMultipleLabelText = nullptr;
    ReactiveButton* _spinMultipleButton = nullptr;
    Image* _spinMultipleCurrencyIcon = nullptr;
    float _spinDuration = 4;
    float _blinkInterval = 0.2f;
    int _blinkAmount = 3;
    int _amountOfSpins = 5;
    /// The distance of the sectors from the hub, in canvas units.
    float _itemRadius = 290;
    Image* _panelBackgroundPattern = nullptr;
    Image* _backgroundGlow = nullptr;
    Image* _background = nullptr;
    Image* _wheelVisuals = nullptr;
    Image* _middle = nullptr;
    Image* _middleGlow = nullptr;
    Image* _middleGlowEnd = nullptr;
    Label* _currentSpins = nullptr;
    Label* _spinsText = nullptr;
    std::vector<LuckyWheelSpinBonusView*> _spinBonusEntries;
    ProgressBar* _spinBonusSlider = nullptr;

    COMPONENT(LuckyWheelView, _itemsRoot, _amountOfItems, _rewardItems, _infoButton, _fastForwardAnimationButton,
              _offerBubble, _offerBubbleIcon, _timeLeft, _spinOnceButton, _spinOnceLabelText, _spinOnceCurrencyIcon,
              _spinMultipleLabelText, _spinMultipleButton, _spinMultipleCurrencyIcon, _spinDuration, _blinkInterval,
              _blinkAmount, _amountOfSpins, _itemRadius, _panelBackgroundPattern, _backgroundGlow, _background,
              _wheelVisuals, _middle, _middleGlow, _middleGlowEnd, _currentSpins, _spinsText, _spinBonusEntries,
              _spinBonusSlider);
};

} // namespace brackwold
