#pragma once

#include "base/reactive/subject.h"
#include "engine/physics/collider.h"
#include "game/enemies/views/damageable_view.h"
#include "game/powerups/shoot_dto.h"

namespace brackwold {

/// Something that weapons can hit but that is no enemy, such as a boss's portal.
class CustomDamageableView final : public Component {
public:
    COMPONENT(CustomDamageableView, _mainCollider);

    Collider& MainCollider() const { return *_mainCollider; }
    DamageableView& Damageable() const { return _mainCollider->GetNode().Require<DamageableView>(); }

    void ApplyDamage(const ShootDto& shot) { _onDamage.OnNext(shot); }
    Observable<ShootDto> OnDamage() const { return _onDamage; }

private:
    void Awake() override { Damageable().SetOwner(*this); }

    Collider* _mainCollider = nullptr;
    Subject<ShootDto> _onDamage;
};

} // namespace brackwold
