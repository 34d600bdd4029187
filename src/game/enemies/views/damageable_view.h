#pragma once

#include "engine/scene/component.h"
#include "game/enemies/damageable_type.h"

namespace brackwold {

class CustomDamageableView;
class EnemyView;
class IBreakableItem;

/// Stands on the node of a hittable collider, and says what was hit. The owner introduces itself when it wakes.
class DamageableView final : public Component {
public:
    COMPONENT(DamageableView);

    void SetOwner(EnemyView& enemy) { _enemyView = &enemy; }
    void SetOwner(IBreakableItem& item) { _breakableItem = &item; }
    void SetOwner(CustomDamageableView& custom) { _customDamageableView = &custom; }

    DamageableType GetDamageableType() const {
        if (_enemyView)
            return DamageableType::Enemy;
        return _breakableItem ? DamageableType::BreakableItem : DamageableType::CustomDamageable;
    }

    /// Null for the other types.
    EnemyView* GetEnemyView() const { return _enemyView; }
    IBreakableItem* GetBreakableItem() const { return _breakableItem; }
    CustomDamageableView* GetCustomDamageableView() const { return _customDamageableView; }

private:
    EnemyView* _enemyView = nullptr;
    IBreakableItem* _breakableItem = nullptr;
    CustomDamageableView* _customDamageableView = nullptr;
};

} // namespace brackwold
