#pragma once

#include "game/powerups/weapons/shared/self_evolving_presenter.h"

namespace brackwold {

class BriefStrikeView;
class IPlayerStatsModel;
class IRandom;

struct FrostQueenSettings {
    /// Added to the shot's radius, it gives the length of a cone.
    float MainAttackStartingSize = 0;
    RECORD(FrostQueenSettings, MainAttackStartingSize);
};

/// Breathes cones of frost the way the hero faces. They stay where they were made, and freeze by a stat of the hero.
class FrostQueenWeaponPresenter final : public SelfEvolvingPresenter {
public:
    FrostQueenWeaponPresenter();

private:
    Task<> Volley(ShootDto shot) override;

    const FrostQueenSettings& _settings = Inject();
    const IPlayerStatsModel& _playerStats = Inject();
    IRandom& _random = Inject();
    IViewPool<BriefStrikeView>& _cones;
    IViewPool<BriefStrikeView>& _evolvedCones;
};

void InstallFrostQueenWeapon(Container& container);

} // namespace brackwold
