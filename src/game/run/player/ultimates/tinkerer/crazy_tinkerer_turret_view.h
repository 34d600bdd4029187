#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brackwold {

/// The gun that hovers at the Tinkerer's side. Its barrel is drawn pointing right.
class CrazyTinkererTurretView final : public Component {
public:
    COMPONENT(CrazyTinkererTurretView, _barrel, _muzzle);

    /// Turns the barrel and flashes it. Gives the point from which the bullet starts.
    Vec2 Fire(Vec2 direction) {
        _barrel->SetRotation(direction.Angle());
        _muzzle->Emit(1);
        return _muzzle->Position();
    }

private:
    Node* _barrel = nullptr;
    ParticleEmitter* _muzzle = nullptr;
};

} // namespace brackwold
