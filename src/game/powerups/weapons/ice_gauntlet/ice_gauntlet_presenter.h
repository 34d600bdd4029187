#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class BriefStrikeView;
class ICompanion;
class IPlayerStatsModel;
class IWeaponCompanions;
struct FrostWizardCompanionData;

/// Blasts frost forwards and backwards by turns. Each further pair starts farther out, and comes sooner.
class IceGauntletPresenter final : public WeaponPresenter {
public:
    IceGauntletPresenter();

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    void Blast(const ShootDto& shot, int index);

    IPlayerStatsModel& _playerStats = Inject();
    IViewPool<BriefStrikeView>& _blasts;
};

/// Summons the frost wizard, and keeps its clock for as long as that is out.
class IceGauntletEvolutionPresenter final : public WeaponPresenter {
public:
    IceGauntletEvolutionPresenter() : WeaponPresenter(WeaponId::EvolutionIceGauntlet) {}

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    void Deactivate();

    const FrostWizardCompanionData& _data = Inject();
    IWeaponCompanions& _companions = Inject();
    /// Made at the first shot.
    ICompanion* _companion = nullptr;
};

void InstallIceGauntlet(Container& container);

} // namespace brackwold
