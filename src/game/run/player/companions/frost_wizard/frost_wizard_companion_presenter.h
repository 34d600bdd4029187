#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/run/player/companions/frost_wizard/frost_wizard_companion_data.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/companions/ranged_companion_presenter.h"

namespace brackwold {

class IPlayerStatsModel;
class IWeaponModel;
class PooledProjectileView;

/// The frost wizard has no stats of its own: it walks at the hero's speed and casts with its weapon's numbers.
class FrostWizardCompanionModel final : public ICompanionModel {
public:
    explicit FrostWizardCompanionModel(IWeaponModel& weapon);

    const OrderedDictionary<StatType, const IStatValue*>& Stats() const override { return _stats; }
    IWeaponModel& Weapon() const { return _weapon; }

private:
    IPlayerStatsModel& _playerStats = Inject();
    IWeaponModel& _weapon;
    OrderedDictionary<StatType, const IStatValue*> _stats;
};

/// Turns to the strongest enemy that it senses, and throws a fan of ice.
class FrostWizardCompanionPresenter final : public RangedCompanionPresenter {
public:
    FrostWizardCompanionPresenter(const FrostWizardCompanionModel& model, const FrostWizardCompanionData& data);

private:
    Task<> Attack() override;

    const FrostWizardCompanionData& _data;
    IWeaponModel& _weaponModel;
    IViewPool<PooledProjectileView>& _shards;
};

} // namespace brackwold
