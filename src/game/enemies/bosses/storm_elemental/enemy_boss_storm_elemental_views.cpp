/*
 * Shows the elemental's arrival and death, builds its portal, and plays a lightning strike from
 * warning to afterglow. The portal is tied to the boss's model, whose disposal takes it out of the
 * damageables and destroys it. A strike is one timed sequence, and its caller may reuse the view
 * when the task completes.
 */
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"

#include "base/inject/container.h"
#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/plain_shapes.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/scene.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/custom_damageable_view.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

constexpr float StrikeSeconds = 0.2f;
constexpr float AfterglowSeconds = 0.2f;

} // namespace

void EnemyBossStormElementalView::ArriveAt(Vec2 position) {
    SetPosition(position);
    _puff->Play();
}

// Death can come during a leap or a knock-out, so the signs of both are cleared before the clip
// starts.
Task<> EnemyBossStormElementalView::Die() {
    SetShield(false);
    SetStunned(false);
    Animation().GetRig().Play(Animations::Knockout, true);
    return EnemyView::Die();
}

EnemyBossStormElementalPortalView&
EnemyBossStormElementalPortalView::Create(Container& container, const EnemyBossStormElementalView& elemental,
                                          IEnemyModel& model) {
    auto& portal =
        InstantiateTemplateForComponent<EnemyBossStormElementalPortalView>(container, elemental.PortalTemplate);
    portal.SetActive(false);
    IDamageableSpawner& damageables = container.Resolve<IDamageableSpawner>();
    damageables.Add(portal.Target->Damageable(), portal.Target->MainCollider());
    // The handle tells whether the portal still exists when the model ends. The collider is taken
    // out of the damageables first, since it is reached through the portal that is then destroyed.
    model.OnDisposal([&damageables, handle = Handle(portal)] {
        if (handle) {
            damageables.Remove(handle->Target->MainCollider());
            handle->DestroyNode();
        }
    });
    return portal;
}

// Empty once the warning is hidden, and also when the circle has no disc to take a radius from.
std::optional<std::pair<Vec2, float>> EnemyBossStormElementalLightningStrikeView::WarnedGround() const {
    const auto* reach = _warningCircle->Get<Disc>();
    if (!_warningCircle->IsActive() || !reach)
        return std::nullopt;
    return std::pair{Position(), reach->Radius()};
}

Task<> EnemyBossStormElementalLightningStrikeView::Strike(float damage, float warningTime) {
    // Views are pooled, so the damage is set anew before the bolt shows; otherwise an earlier
    // strike's value could remain.
    _effectView->SetDamage(damage);
    _warningCircle->SetActive(true);
    _fill->SetLocalScale(0);
    // Grows evenly over the whole warning, so a full circle means that the bolt falls now; at half
    // the time it is at half its scale.
    TweenScale(*_fill, 1, warningTime).SetEase(Ease::Linear);
    co_await AwaitSeconds(warningTime);

    _warningCircle->SetActive(false);
    _particles->Play();
    _audio.PlaySfx(_sfx);
    _bolt->SetActive(true);
    co_await AwaitSeconds(StrikeSeconds);
    _bolt->SetActive(false);
    co_await AwaitSeconds(AfterglowSeconds);
}

} // namespace brackwold
