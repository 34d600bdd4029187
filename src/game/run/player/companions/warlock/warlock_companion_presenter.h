#pragma once

#include "base/tween/ease.h"
#include "game/app/stats/stat.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/companions/ranged_companion_presenter.h"

namespace brackwold {

class IPlayerStatsModel;
class IWeaponModel;
struct DemonStaffSettings;
struct WarlockCompanionData;

/// A demon's pace, which follows the hero's speed and the staff's cooldown.
class WarlockCompanionModel final : public ICompanionModel {
public:
    WarlockCompanionModel(IWeaponModel& staff, const WarlockCompanionData& data);

    const OrderedDictionary<StatType, const IStatValue*>& Stats() const override { return _stats; }
    IWeaponModel& Staff() const { return _staff; }
    const WarlockCompanionData& Data() const { return _data; }

private:
    IPlayerStatsModel& _playerStats = Inject();
    IWeaponModel& _staff;
    const WarlockCompanionData& _data;
    Stat _movementStat;
    Stat _attackCooldownStat;
    OrderedDictionary<StatType, const IStatValue*> _stats;
};

/// A demon, which has to be summoned before it acts. Dismissing it ends the summoning too.
class WarlockCompanionPresenter : public RangedCompanionPresenter {
public:
    /// Does nothing while it is out or being summoned.
    void Activate() override;
    void Deactivate() override;

protected:
    WarlockCompanionPresenter(const WarlockCompanionModel& model, SfxClipType spawnSound);

    bool IsSummoned() const { return _isSummoned; }
    /// Is cancelled when the view is hidden.
    Task<> GrowTo(float scale, float seconds, Ease ease);

    const DemonStaffSettings& _settings = Inject();
    const WarlockCompanionModel& _model;

private:
    Task<> Spawn();

    bool _isSummoned = false;
};

} // namespace brackwold
