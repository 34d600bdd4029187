/*
 * Keeps one tint over the whole field: setting or clearing it repaints the enemies already there,
 * and the spawn event passes it on to those that come later.
 */
#include "game/enemies/model/enemy_color_override_model.h"

#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

void EnemyColorOverrideModel::Initialize() {
    _events.OnEnemySpawned()
        .Subscribe([this](IEnemyModel* enemy) {
            // With no tint on, the search for a view is skipped.
            if (EnemyView* view = _color ? _spawner.FindView(*enemy) : nullptr)
                view->Animation().SetColorOverride(_color);
        })
        .AddTo(_disposer);
}

void EnemyColorOverrideModel::Apply(std::optional<Color> color) {
    _color = color;
    for (const SpawnedEnemy& enemy : _spawner.SpawnedEnemies())
        enemy.View->Animation().SetColorOverride(color);
}

} // namespace brackwold
