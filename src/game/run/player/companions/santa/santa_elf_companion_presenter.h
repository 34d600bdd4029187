#pragma once

#include "game/app/stats/stat.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/companions/melee_companion_presenter.h"

namespace brackwold {

class IEnemyDeathExplosionPresenter;
class IStatModifierPool;
class IWeaponModel;
class SantaElfCompanionView;
struct SantaElfData;

/// The numbers that all elves share. Their damage starts from the cannon's as it is when they are first called.
class SantaElfCompanionModel final : public ICompanionModel {
public:
    SantaElfCompanionModel(const IWeaponModel& cannon, const SantaElfData& data);

    const OrderedDictionary<StatType, const IStatValue*>& Stats() const override { return _stats; }
    const IWeaponModel& WeaponModel() const { return _cannon; }
    const SantaElfData& Data() const { return _data; }

private:
    void AddStat(StatType type, double base);

    IStatModifierPool& _statModifierPool = Inject();
    IDisposer& _disposer = Inject();
    const IWeaponModel& _cannon;
    const SantaElfData& _data;
    std::vector<std::unique_ptr<Stat>> _ownedStats;
    OrderedDictionary<StatType, const IStatValue*> _stats;
};

/// An elf, whom nothing can hurt, and who leaves with a bang.
class SantaElfCompanionPresenter final : public MeleeCompanionPresenter {
public:
    explicit SantaElfCompanionPresenter(const SantaElfCompanionModel& model);

    /// Explodes if it is out.
    void Deactivate() override;
    void ShowTimeLeft(float fraction);

private:
    Vec2 SpawnOffset() const override;
    int TauntCount() const override;
    const EnemyTriggerView& Reach() const override;
    Task<> Attack() override;

    IEnemyDeathExplosionPresenter& _explosions = Inject();
    const SantaElfCompanionModel& _model;
    SantaElfCompanionView& _elf;
};

} // namespace brackwold
