#pragma once

#include "engine/scene/template_ref.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

/// A ring of orbs that grows out of the hero, circles at the shot's speed in degrees a second, and shrinks away.
class FireOrbView final : public Component {
public:
    COMPONENT(FireOrbView, _orb, _animationDuration);

    /// The shot's radius is both the size of an orb and, nearly, that of the ring.
    void Activate(const ShootDto& shot);
    void Deactivate() { _isOrbiting = false; }
    bool IsOrbiting() const { return _isOrbiting; }

private:
    void Update() override;
    void SetOrbCount(int count);

    TemplateRef _orb;
    /// Seconds to grow or to shrink.
    float _animationDuration = 0.3f;

    std::vector<WeaponView*> _orbs;
    float _degreesPerSecond = 0;
    bool _isOrbiting = false;
};

} // namespace brackwold
