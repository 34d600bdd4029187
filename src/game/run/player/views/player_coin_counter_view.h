#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"

namespace brackwold {

class SpriteRenderer;
class WorldLabel;

/// The count of coins above the hero.
class PlayerCoinCounterView final : public Component {
public:
    void UpdateText(const std::string& text);
    /// Pops up or shrinks away, unless it is doing or has done so.
    void DoTransition(bool visible);
    void Hide();
    SpriteRenderer& Icon() const { return *_iconImage; }

private:
    WorldLabel* _text = nullptr;
    SpriteRenderer* _iconImage = nullptr;
    float _transitionInScaleDuration = 0.0625f;
    float _transitionInScalePunchDuration = 0.1875f;
    float _transitionOutScaleDuration = 0.25f;
    Vec2 _transitionPunchScale{0.5f, 0.4f};
    Tween _transition;
    Tween _textPunch;
    bool _isShown = false;

    COMPONENT(PlayerCoinCounterView, _text, _iconImage, _transitionInScaleDuration, _transitionInScalePunchDuration,
              _transitionOutScaleDuration, _transitionPunchScale);
};

} // namespace brackwold
