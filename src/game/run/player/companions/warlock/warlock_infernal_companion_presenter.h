#pragma once

#include "game/run/player/companions/warlock/warlock_companion_presenter.h"

namespace brackwold {

class ShockWaveView;

/// Pounds the ground for as long as it senses enemies. Each blow sends out a ring with one of the staff's shots, which
/// curses, slows and pushes back.
class WarlockInfernalCompanionPresenter final : public WarlockCompanionPresenter {
public:
    WarlockInfernalCompanionPresenter(const WarlockCompanionModel& model, float damageMultiplier);

    /// It stops fighting at once, and takes a moment to sink away.
    void Deactivate() override;

private:
    Task<> Attack() override;
    Task<> GoToPositionNearPlayer();
    Task<> Despawn();
    bool HasStrayed() const;
    void Pound();

    ShockWaveView& _shockWave;
    float _damageMultiplier;
};

} // namespace brackwold
