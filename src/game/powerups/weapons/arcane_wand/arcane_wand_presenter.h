#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class ArcaneWandProjectileView;
class IPlayerStatsModel;
class IRandom;

struct ArcaneWandSettings {
    /// The fraction of its speed that the snare takes from a target of the evolved wand.
    float SnareSlowFactor = 0;
    RECORD(ArcaneWandSettings, SnareSlowFactor);
};

/// Fires bolts at the nearest cluster of enemies. The evolution fires at each target a second time.
class ArcaneWandPresenter final : public WeaponPresenter {
public:
    ArcaneWandPresenter(WeaponId weaponId, const TemplateRef& bolt);

private:
    void Shoot(const ShootDto& shot) override;
    Task<> Volley(ShootDto shot);
    Task<> SecondPass(ShootDto shot, float step);
    void FireAt(EnemyView& target, const ShootDto& shot);
    void AnnounceBarrage();

    const ArcaneWandSettings& _settings = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    IRandom& _random = Inject();
    IViewPool<ArcaneWandProjectileView>& _bolts;
    const bool _isEvolution = _model.WeaponId() == WeaponId::EvolutionArcaneWand;
    const bool _barrageActive = HasUniqueEffect(UniqueEffectType::ArcaneMageBarrage);
    const bool _snareActive = _isEvolution && HasUniqueEffect(UniqueEffectType::ArcaneStaffArcaneSnare);
};

void InstallArcaneWand(Container& container);

} // namespace brackwold
