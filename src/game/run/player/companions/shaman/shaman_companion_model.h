#pragma once

#include "base/inject/lifecycle.h"
#include "game/app/stats/stat.h"
#include "game/powerups/modifiers/toggleable_effect.h"
#include "game/powerups/weapon_id.h"
#include "game/run/player/companions/i_companion_health_model.h"
#include "game/run/player/companions/i_companion_model.h"

namespace brackwold {

class ILogger;
class IPlayerStatsModel;
class IStatModifierPool;
class IWeaponModel;
struct ShamanCompanionData;
struct ShamanCompanionStatsData;
struct ShamanData;

/// The numbers of one spirit animal. They follow the staff's level, the hero's health and the run's modifiers. While
/// boosted it regenerates, and has the hero's spirit link.
class ShamanCompanionModel final : public ICompanionModel {
public:
    ShamanCompanionModel(const IWeaponModel& staff, const ShamanCompanionData& data);

    const OrderedDictionary<StatType, const IStatValue*>& Stats() const override { return _stats; }
    const ShamanCompanionData& Data() const { return _data; }
    brackwold::WeaponId WeaponId() const;
    ICompanionHealthModel& Health() const { return *_health; }
    int TauntCount() const;
    float ReviveCooldown() const;
    /// The share of a hit that goes back to the enemies nearby.
    float ReflectDamage() const;

    const ReactiveProperty<bool>& IsBoosted() const { return _spiritLinkEffect.Enabled(); }
    void SetBoosted(bool isBoosted) { _spiritLinkEffect.SetEnabled(isBoosted); }
    /// Caps the hit, before the hero's armour lessens it.
    void ApplyDamage(float damage);

private:
    const ShamanCompanionStatsData& Row() const;
    Stat& AddStat(StatType type, const Observable<double>& base, Stat::CustomFunction custom = nullptr);
    Stat& AddModifiedStat(StatType type, float ShamanCompanionStatsData::* column,
                          Stat::CustomFunction custom = nullptr);
    void AddHealthStats();
    void AddSpiritLink(Stat& stat, float value);
    /// In debug builds, each change of the stat with its base and modifiers.
    void ReportChanges(StatType type, const Stat& stat);

    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    IStatModifierPool& _statModifierPool = Inject();
    ICompanionHealthModelFactory& _healthFactory = Inject();
    const ShamanData& _shamanData = Inject();
    const IWeaponModel& _staff;
    const ShamanCompanionData& _data;
    ToggleableEffect _spiritLinkEffect;
    std::vector<std::unique_ptr<Stat>> _ownedStats;
    OrderedDictionary<StatType, const IStatValue*> _stats;
    ICompanionHealthModel* _health = nullptr;
};

} // namespace brackwold
