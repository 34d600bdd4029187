/*
 * Listens for bomb events from its start on and answers each with an explosion of the bomb's own
 * damage at its position, counted for the base chrono discs.
 */
#include "game/powerups/weapons/chrono_discs/clockwork_mage_time_bomb_presenter.h"

#include "game/enemies/clockwork_time_bomb_explosion_dto.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

void ClockworkMageTimeBombPresenter::Initialize() {
    const auto explode = [this](const ClockworkTimeBombExplosionDto& bomb) {
        _explosions.SpawnExplosion("enemies/deaths/time_bomb", bomb.Position, bomb.Damage, 1, WeaponId::ChronoDiscs);
    };
    // The handler holds this presenter, so the subscription goes to its disposer.
    _gameEventsModel.OnClockworkMageTimeBombExplosion().Subscribe(explode).AddTo(_disposer);
}

} // namespace brackwold
