#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"

namespace brackwold {

class Image;
class Label;
class ReactiveButton;
class Widget;
struct PotionsConfig;

/// One button of the potion menu, with the number that the player owns.
class PotionView final : public Component {
public:
    ReactiveButton* PotionButton = nullptr;
    Image* Icon = nullptr;
    Label* PotionName = nullptr;

    void SetAmount(std::int64_t amount);

private:
    Label* _amount = nullptr;

    COMPONENT(PotionView, PotionButton, Icon, PotionName, _amount);
};

/// The main potion in the corner of the HUD, and the slots that fan out of it onto a quarter circle.
class PotionsHudView final : public Component {
public:
    PotionView* MainPotion = nullptr;
    std::vector<PotionView*> PotionViews;
    /// Takes the taps beside the potions while the menu is open.
    ReactiveButton* InvisibleButton = nullptr;

    /// Each replaces the other. They play while the game is paused.
    void AnimateOut();
    void AnimateIn();

private:
    Vec2 GetPositionInCircle(int index) const;
    void BeginAnimation(bool isOpening);

    const PotionsConfig& _config = Inject();
    Widget* _darkBackground = nullptr;
    Tween _animation;

    COMPONENT(PotionsHudView, MainPotion, PotionViews, InvisibleButton, _darkBackground);
};

} // namespace brackwold
