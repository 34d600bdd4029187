/*
 * Declares the view of a single card, which shows what it is given and leaves clicks to its owner
 * through Button. Call Show before PlayEntrance, so the card does not appear with old content.
 */
#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class Image;
class Label;
class ReactiveButton;
class Widget;
struct LevelUpCard;

/// One card of a level-up.
class PowerUpSelectionOptionView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }

    // The card is read during the call and not kept, so a temporary will do.
    void Show(const LevelUpCard& card, bool isHard);
    /// Deals the card after those above it.
    void PlayEntrance(int position);
    /// The chosen card swells, and the others sink back.
    void PlayOutcome(bool isChosen);

private:
    void SetColorScheme(bool isHard, bool isEvo);
    void ShowLevels(const LevelUpCard& card);
    void ShowEvolutions(const LevelUpCard& card);
    Tween NewAnimation();

    ReactiveButton* _button = nullptr;
    Widget* _frame = nullptr;
    Widget* _band = nullptr;
    Image* _glowImage = nullptr;
    Image* _tile = nullptr;
    Image* _icon = nullptr;
    Label* _title = nullptr;
    Label* _description = nullptr;
    Image* _labelImage = nullptr;
    Label* _level = nullptr;
    // Their number caps how many levels can be drawn.
    std::vector<Image*> _pips;
    Node* _questRoot = nullptr;
    Node* _evolutionRoot = nullptr;
    Node* _evolutionShine = nullptr;
    std::vector<Image*> _evolutionIcons;
    // The animation started last; NewAnimation replaces it.
    Tween _animation;

    COMPONENT(PowerUpSelectionOptionView, _button, _frame, _band, _glowImage, _tile, _icon, _title, _description,
              _labelImage, _level, _pips, _questRoot, _evolutionRoot, _evolutionShine, _evolutionIcons);
};

// Keeps other translation units from instantiating the template themselves; the definition is with
// the view's implementation.
extern template const ComponentType& ComponentTypeOf<PowerUpSelectionOptionView>();

} // namespace brackwold
