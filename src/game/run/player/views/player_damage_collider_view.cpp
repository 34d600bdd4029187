/*
 * Sorts what touches the hero into enemies and hazards and reports hits through one subject.
 * Instant hazards hit on entry; enemies and damage-over-time hazards are timed and hit from
 * LateUpdate; slowing, burning and poisoning ones are only listed, for StandsIn to look up. Timed
 * hits go out while the contacts are being walked, so a subscriber can switch this view off
 * midway.
 */
#include "game/run/player/views/player_damage_collider_view.h"

#include "engine/physics/collider.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

PlayerEnvironmentEffectView* HazardOf(const Collider& collider) {
    if (collider.Layer() != LayerHash::PlayerEnvironmentEffects)
        return nullptr;
    // The collider may sit on a child of the hazard's node.
    return collider.GetNode().GetInParent<PlayerEnvironmentEffectView>();
}

} // namespace

bool PlayerDamageColliderView::StandsIn(EnvironmentEffectType type) const {
    // A hazard can be destroyed while the hero stands in it, so the handle is tested before it is
    // used.
    return std::ranges::any_of(_afflictions,
                               [type](const auto& hazard) { return hazard && hazard->EffectType() == type; });
}

// Contacts with enemies are kept.
void PlayerDamageColliderView::ClearEffects() {
    _damageOverTimeEffects.Clear();
    _afflictions.clear();
}

void PlayerDamageColliderView::OnTriggerEnter(Collider& other) {
    if (PlayerEnvironmentEffectView* hazard = HazardOf(other))
        EnterHazard(*hazard);
    else
        EnemyContactView::OnTriggerEnter(other);
}

void PlayerDamageColliderView::OnTriggerExit(Collider& other) {
    PlayerEnvironmentEffectView* hazard = HazardOf(other);
    if (!hazard) {
        EnemyContactView::OnTriggerExit(other);
        return;
    }
    _damageOverTimeEffects.Exit(*hazard);
    // Takes out one entry only: a hazard entered through two colliders is listed twice, and still
    // counts after one of them is left.
    if (const auto found = std::ranges::find(_afflictions, Handle(*hazard)); found != _afflictions.end())
        _afflictions.erase(found);
}

void PlayerDamageColliderView::EnterHazard(PlayerEnvironmentEffectView& hazard) {
    switch (hazard.EffectType()) {
    case EnvironmentEffectType::Slow:
    case EnvironmentEffectType::Burn:
    case EnvironmentEffectType::Poison:
        // Drops the handles of hazards that were destroyed without an exit.
        std::erase(_afflictions, nullptr);
        _afflictions.emplace_back(hazard);
        break;
    case EnvironmentEffectType::PercentDamageOverTime:
        _damageOverTimeEffects.Enter(hazard, hazard.ActivationId());
        break;
    case EnvironmentEffectType::InstantDamage:
    case EnvironmentEffectType::InstantDamagePercentage: HitBy(hazard); break;
    }
    hazard.SetHitPlayer(true);
}

void PlayerDamageColliderView::HitBy(PlayerEnvironmentEffectView& hazard) {
    // The hazard's own listeners hear of the hit before those of this view.
    hazard.OnDamaged().OnNext();
    _onDamaged.OnNext(PlayerHitDto::FromEnvironment(hazard));
}

void PlayerDamageColliderView::LateUpdate() {
    // An earlier hit of the same pass may have raised a shield, which switches this off.
    _enemies.Advance(DeltaTime(), _enemyConfig.AttackRate, [this](const Contact& contact) {
        const bool hits = IsActive() && IsAlive(contact) && contact.Other->Model().CanAttack();
        if (hits)
            _onDamaged.OnNext(PlayerHitDto::FromEnemy(*contact.Other));
        // True only when a hit was sent, so Advance can tell a strike from a contact that could
        // not attack.
        return hits;
    });
    _damageOverTimeEffects.Advance(DeltaTime(), _enemyConfig.AttackRate, [this](const auto& contact) {
        PlayerEnvironmentEffectView& hazard = *contact.Other;
        const bool hits = IsActive() && hazard.IsActiveAndEnabled() && hazard.Damage() > 0;
        if (hits)
            HitBy(hazard);
        return hits;
    });
}

} // namespace brackwold
