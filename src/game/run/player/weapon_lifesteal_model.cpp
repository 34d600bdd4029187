/*
 * Listens to the damage dealt to enemies and, for a primary weapon's hit, looks that weapon up in
 * the pool and heals the player by its lifesteal stat.
 */
#include "game/run/player/weapon_lifesteal_model.h"

#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_health_model.h"

namespace brackwold {

void WeaponLifestealModel::Initialize() {
    _events.OnEnemyDamaged().Subscribe([this](const EnemyDamagedEvent& hit) { Steal(hit); }).AddTo(_disposer);
}

void WeaponLifestealModel::Steal(const EnemyDamagedEvent& hit) {
    // Damage from other sources, and hits that took nothing, heal nothing.
    if (hit.Source != DamageSourceType::WeaponPrimary || hit.Damage <= 0)
        return;
    const IWeaponModel* weapon = _powerUps.Weapons().GetValueOrDefault(hit.WeaponId);
    const IStatValue* share = weapon ? weapon->Stats().GetValueOrDefault(StatType::WeaponLifesteal) : nullptr;
    if (share && share->Value() > 0) {
        // The share is a fraction of the maximum health, and the damage plays no part: with 200
        // maximum health and a share of 0.01, a hit heals 2.
        const float amount = _health.MaxHealth() * static_cast<float>(share->Value());
        _health.ApplyHeal(PlayerHealSource::EnemyHitHealthRegen, amount, false);
    }
}

} // namespace brackwold
