#pragma once

#include "base/math/color.h"
#include "base/math/rect.h"
#include "engine/scene/component.h"

#include <string>

namespace brackwold {

class WorldLabel;

/// A text that swells and rises, stays, then shrinks and fades, and deactivates itself.
class FloatingTextView final : public Component {
public:
    COMPONENT(FloatingTextView, _text);

    static constexpr float AppearDuration = 0.2f;
    static constexpr float DisappearDuration = 0.2f;

    void Show(Vec2 position, const std::string& text, Color color, float addSize, float showTime);
    /// Says something else where it stands, at full size, and stays its time from now.
    void Refresh(const std::string& text);
    /// Stands somewhere else, as shown.
    void MoveTo(Vec2 position) { SetPosition(position); }
    /// Fades from now, unless it already does.
    void FadeNow();
    /// What it covers on the field once it has risen, at full size, with a margin that keeps two apart.
    Rect RisenBounds() const;
    /// Seconds since it was shown, refreshed or not.
    float Lifetime() const { return _lifetime; }
    bool IsFading() const { return _age > AppearDuration + _showTime; }

private:
    void Awake() override;
    void Update() override;
    void Pose();

    WorldLabel* _text = nullptr;
    float _fontSize = 0;
    float _showTime = 0;
    float _age = 0;
    float _lifetime = 0;
};

} // namespace brackwold
