#pragma once

#include "engine/scene/component.h"
#include "game/powerups/weapons/spirit_staff/i_spirit_circle.h"

namespace brackwold {

/// The circle round the hero in which the spirit animals are boosted. It deals no damage.
class SpiritStaffView final : public Component, public ISpiritCircle {
public:
    COMPONENT(SpiritStaffView, _fxGroup, _heroGlow);

    void Initialize(float radius) {
        _fxGroup->SetLocalScale(radius);
        SetActive(true);
    }
    void Deactivate() { SetActive(false); }
    bool Contains(Vec2 point) const override {
        return IsActive() && Distance(point, Position()) <= _fxGroup->LocalScale().X;
    }
    void SetHeroGlowing(bool isGlowing) { _heroGlow->SetActive(isGlowing); }

private:
    /// Drawn at a radius of 1.
    Node* _fxGroup = nullptr;
    Node* _heroGlow = nullptr;
};

} // namespace brackwold
