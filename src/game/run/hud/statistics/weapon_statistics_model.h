/*
 * Declares the counter for one weapon: the statistics model feeds it events, and readers see it
 * through IWeaponStatisticsModel.
 */
#pragma once

#include "game/meta/progress/run_savegame.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"

#include <optional>

namespace brackwold {

class IWeaponModel;
struct EnemyDamagedEvent;

/// The figures of one weapon. An evolution also collects what is still credited to its base weapon.
class WeaponStatisticsModel final : public IWeaponStatisticsModel {
public:
    WeaponStatisticsModel(const IWeaponModel& weapon, std::optional<brackwold::WeaponId> baseWeaponId,
                          const RunWeaponSavegame& figures);

    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    brackwold::WeaponId WeaponId() const override { return _weaponId; }
    bool IsActive() const override;
    int WeaponLevel() const override;
    float TotalTimeActive() const override { return _figures.TimeActive; }
    float TotalDirectDamage() const override { return _figures.TotalDirectDamage; }
    float TotalSecondaryDamage() const override { return _figures.TotalSecondaryDamage; }
    int TotalKills() const override { return _figures.TotalKills; }

    void OnEnemyDamaged(const EnemyDamagedEvent& hit);
    void OnEnemyKilled(const EnemyDamagedEvent& hit);
    void OnTimePassed(float seconds);
    void Clear() { _figures = {}; }

private:
    bool IsInPlay() const;
    bool IsOwnHit(const EnemyDamagedEvent& hit) const;

    // Not owned, and never null as it comes from a reference. The weapon must outlive this object.
    const IWeaponModel* _weaponModel;
    brackwold::WeaponId _weaponId;
    // Empty for a weapon that is not an evolution.
    std::optional<brackwold::WeaponId> _baseWeaponId;
    // Has the savegame's own type, so a resumed run's figures carry on from a plain copy.
    RunWeaponSavegame _figures;
};

} // namespace brackwold
