/*
 * Decides which hits, kills and seconds belong to one weapon and adds them to its figures. Level
 * and activity are read from the weapon's model on each call, so they are never stale.
 */
#include "game/run/hud/statistics/weapon_statistics_model.h"

#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/i_weapon_model.h"

namespace brackwold {

WeaponStatisticsModel::WeaponStatisticsModel(const IWeaponModel& weapon,
                                             std::optional<brackwold::WeaponId> baseWeaponId,
                                             const RunWeaponSavegame& figures)
    : _weaponModel(&weapon), _weaponId(weapon.WeaponId()), _baseWeaponId(baseWeaponId), _figures(figures) {}

bool WeaponStatisticsModel::IsActive() const {
    return _weaponModel->IsActive();
}

int WeaponStatisticsModel::WeaponLevel() const {
    return _weaponModel->Level().Value();
}

void WeaponStatisticsModel::OnEnemyDamaged(const EnemyDamagedEvent& hit) {
    // Spreading curse goes to the Demon Staff whatever weapon the hit names, and counts as
    // secondary damage below.
    const bool isOwnCurse = hit.Source == DamageSourceType::CurseSpread && _weaponId == WeaponId::DemonStaff;
    if (!(isOwnCurse || IsOwnHit(hit)) || !IsInPlay())
        return;
    const bool isDirect = hit.Source == DamageSourceType::WeaponPrimary;
    (isDirect ? _figures.TotalDirectDamage : _figures.TotalSecondaryDamage) += hit.ActualDamageDealt;
}

void WeaponStatisticsModel::OnEnemyKilled(const EnemyDamagedEvent& hit) {
    if (IsOwnHit(hit) && IsInPlay())
        ++_figures.TotalKills;
}

void WeaponStatisticsModel::OnTimePassed(float seconds) {
    // A clock that is set back yields a negative step, which must not shorten the active time.
    if (seconds > 0 && IsInPlay())
        _figures.TimeActive += seconds;
}

bool WeaponStatisticsModel::IsInPlay() const {
    // An evolved base stops counting here, so a hit that still bears its id is not counted by both
    // it and its evolution.
    return _weaponModel->IsActive() && !_weaponModel->IsEvolved().Value();
}

bool WeaponStatisticsModel::IsOwnHit(const EnemyDamagedEvent& hit) const {
    return (hit.WeaponId == _weaponId || hit.WeaponId == _baseWeaponId) && hit.IsWeaponDamage();
}

} // namespace brackwold
