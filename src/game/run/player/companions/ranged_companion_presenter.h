#pragma once

#include "game/run/player/companions/companion_presenter.h"

namespace brackwold {

/// A companion that attacks from where it stands, whenever it is ready and senses an enemy.
class RangedCompanionPresenter : public CompanionPresenter {
protected:
    RangedCompanionPresenter(const ICompanionModel& model, const CompanionData& data, SfxClipType spawnSound);

    /// Turns to where the sensed enemy with the most health stands now. Most of the turn happens at once.
    Task<> FaceStrongestEnemy(float seconds);

private:
    void Act() override;
};

} // namespace brackwold
