#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"
#include "game/powerups/shoot_dto.h"

#include <functional>

namespace brackwold {

class DamageableView;
class IAudioService;
class IDamageableSpawner;
class IPlayerHero;

NAMED_ENUM(PushbackType, PushAwayFromProjectile, PushAwayFromPlayer, PullIntoProjectile);

/// The base of everything of a weapon that can hit: it carries a shot, and turns what enters its triggers into damage.
///
/// Each use starts with Initialize. Work that must not reach into the next use takes `WhileEnabled().Token()`.
class WeaponView : public Component, public ITriggerListener {
public:
    COMPONENT(WeaponView);

    virtual void Initialize(const ShootDto& dto);
    const ShootDto& Dto() const { return _dto; }

    /// Tells the view where Despawn returns it to. `view` is this view, as the pool's type.
    template <typename View>
    static void SetViewPool(View& view, IViewPool<View>& pool) {
        static_cast<WeaponView&>(view)._returnToPool = [&view, &pool] { pool.Despawn(view); };
    }
    /// Returns the view to its pool, at most once for each SetViewPool.
    void Despawn();

    void OnTriggerEnter(Collider& other) override;

protected:
    virtual PushbackType GetPushbackType() const { return PushbackType::PushAwayFromProjectile; }
    /// Called once, on the hit that uses up the shot's penetration. Most views despawn here.
    virtual void OnMaxPenetrationReached() {}
    /// Called after the damage, with the enemy's main collider.
    virtual void OnEnemyHit(EnemyView& /*enemy*/, Collider& /*collider*/) {}

    /// What can be damaged behind a collider, or null.
    DamageableView* HitAnDamageable(Collider& collider) const;
    /// Damages an enemy, a breakable item or a boss's part, and counts a penetration.
    void HitDamageable(DamageableView& damageable);
    void PushBackAndDamage(EnemyView& enemy);
    void IncrementPenetrationCount();
    Vec2 GetPushBackVector(const EnemyView& enemy) const;

    IAudioService& _audioService = Inject();
    /// Lazy, because the hero carries some of these views.
    Lazy<IPlayerHero> _playerHeroView;
    ShootDto _dto;

private:
    Lazy<IDamageableSpawner> _damageableSpawner;
    std::function<void()> _returnToPool;
    int _penetrationCount = 0;
};

extern template const ComponentType& ComponentTypeOf<WeaponView>();

} // namespace brackwold
