#pragma once

#include "engine/assets/config.h"
#include "game/enemies/bosses/enemy_boss_presenter_factory.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/i_enemy_model.h"

namespace brackwold {

/// Binds a boss to its presenter and its tuning file. The presenter is constructed from the spawn and the settings of
/// its level, and ends with the model.
template <typename Presenter, typename Settings>
void BindBossFamily(Container& container, EnemyBossType type, std::string tuning) {
    using Levels = EnemyBossLevels<Settings>;
    ConfigLibrary& library = container.Resolve<Assets>().Shared<ConfigLibrary>();
    library.Declare<Levels>(tuning);
    const EnemyBossFamily::Maker create = [&container, &library, tuning](const EnemyBossSpawn& boss) {
        container.CreateIn<Presenter>(boss.Model, boss, library.Get<Levels>(tuning).GetSettings(boss.Level));
    };
    container.BindInterfacesAsSingleTo<EnemyBossFamily>(type, false, create);
}

} // namespace brackwold
