#pragma once

#include "engine/animation/figure_ref.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class Image;
class Label;
class ProgressBar;
class ReactiveButton;
class Rig;
class SpeechBubbleView;

/// One tile of the armory or the bestiary. It holds no rules: the collection panel chooses the look.
///
/// An enemy's tile shows its figure in place of an icon once it is discovered.
class CollectionItemView final : public Component {
public:
    void SetUndiscovered(const SpriteRef& icon);
    /// Needs the gift group.
    void SetGift();
    void SetDiscovered();
    void SetDiscovered(const SpriteRef& icon);
    void SetDiscovered(const FigureRef& figure);
    /// The discovered look, and the tooltip closed.
    void SetState(const SpriteRef& icon);
    void SetMaterial(bool grayScale);

    /// Only the star group of that count shows; 0 or less hides them all.
    void Stars(int count);
    /// The first n forge stars show.
    void WeaponForgeLevelStars(int count);
    void IsFeatured(bool featured);
    void NotificationVisible(bool visible);

    ReactiveButton& Button() const { return *_button; }
    SpeechBubbleView& SpeechBubble() const { return *_speechBubbleView; }
    SpeechBubbleView& SpeechBubbleHint() const { return *_speechBubbleHintView; }

private:
    void ShowIcon(bool visible);

    Image* _background = nullptr;
    Image* _icon = nullptr;
    Rig* _figure = nullptr;
    ReactiveButton* _button = nullptr;
    SpeechBubbleView* _speechBubbleView = nullptr;
    SpeechBubbleView* _speechBubbleHintView = nullptr;
    Node* _giftGroup = nullptr;
    Node* _notificationGroup = nullptr;
    std::vector<Node*> _starRoots;
    std::vector<Node*> _weaponForgeStarRoots;
    SpriteRef _lockedSprite;
    SpriteRef _discoveredSprite;
    Node* _grpFeature = nullptr;
    bool _showsFigure = false;

    COMPONENT(CollectionItemView, _background, _icon, _figure, _button, _speechBubbleView, _speechBubbleHintView,
              _giftGroup, _notificationGroup, _starRoots, _weaponForgeStarRoots, _lockedSprite, _discoveredSprite,
              _grpFeature);
};

/// The bounty block of the enemy info panel: the claimed tiers as stars, the kills towards the next tier, the bonus.
class CollectionBountyView final : public Component {
public:
    void BountyClaimable(bool claimable);
    /// Star i, from 0, is earned when i + 1 < level.
    void BountyLevel(int level);
    void ProgressText(const std::string& text);
    void DescriptionText(const std::string& text);
    void BonusText(const std::string& text);
    void Progress(float fraction);
    void ProgressColor(Color color);
    void NotificationVisible(bool visible);
    ReactiveButton& ClaimBountyButton() const { return *_claimBountyButton; }

private:
    std::vector<Image*> _bountyStarImages;
    SpriteRef _yellowStarSprite;
    SpriteRef _blueStarSprite;
    Label* _progressText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _bonusText = nullptr;
    ProgressBar* _progressSlider = nullptr;
    Node* _grpNotification = nullptr;
    ReactiveButton* _claimBountyButton = nullptr;
    Node* _claimBountyButtonRoot = nullptr;
    Node* _bountyExplanationRoot = nullptr;

    COMPONENT(CollectionBountyView, _bountyStarImages, _yellowStarSprite, _blueStarSprite, _progressText,
              _descriptionText, _bonusText, _progressSlider, _grpNotification, _claimBountyButton,
              _claimBountyButtonRoot, _bountyExplanationRoot);
};

/// Empty places that fill the last row of a grid of four.
class CollectionComingSoonView final : public Component {
public:
    void Visible(bool visible) { SetActive(visible); }
    void SetActiveSlots(int amount);
    void SetComingSoonText(bool isComingSoon);

private:
    Node* _comingSoonText = nullptr;
    std::vector<Node*> _slots;

    COMPONENT(CollectionComingSoonView, _comingSoonText, _slots);
};

/// The heading of one section of the collection, with the bestiary's two meters.
class ArmorySectionHeaderView final : public Component {
public:
    void SetText(const std::string& text);
    void LeftText(const std::string& text);
    void RightText(const std::string& text);
    void LeftTittleText(const std::string& text);
    void RightTittleText(const std::string& text);
    void ShowProgress(bool visible);
    ProgressBar& LeftSlider() const { return *_leftSlider; }
    ProgressBar& RightSlider() const { return *_rightSlider; }

private:
    Label* _text = nullptr;
    Node* _groupProgress = nullptr;
    ProgressBar* _leftSlider = nullptr;
    ProgressBar* _rightSlider = nullptr;
    Label* _leftText = nullptr;
    Label* _leftTittleText = nullptr;
    Label* _rightText = nullptr;
    Label* _rightTittleText = nullptr;

    COMPONENT(ArmorySectionHeaderView, _text, _groupProgress, _leftSlider, _rightSlider, _leftText, _leftTittleText,
              _rightText, _rightTittleText);
};

} // namespace brackwold
