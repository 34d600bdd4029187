/*
 * Passes the level of the PlayerSpeed tome to the hero's animation, where any picked level
 * switches the trail on and a return to NotPicked switches it off.
 */
#include "game/powerups/models/tome_presenter.h"

#include "game/powerups/i_power_ups_pool.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

void TomePresenter::Initialize() {
    const auto showTrail = [this](int level) {
        _heroView.HumanoidAnimation().SetMovementTrailEnabled(level > IPowerUpModel::NotPicked);
        _heroView.HumanoidAnimation().SetMovementTrailAmount(level);
    };
    _pool.Tome(TomeId::PlayerSpeed).Level().Subscribe(showTrail).AddTo(_disposer);
}

} // namespace brackwold
