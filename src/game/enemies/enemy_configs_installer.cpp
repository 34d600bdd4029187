#include "engine/assets/config.h"
#include "game/enemies/bosses/enemy_boss_config.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/enemy_installer.h"

namespace brackwold {

void InstallEnemyConfigs(Container& container) {
    BindConfig<EnemyConfig>(container, "enemies/common");
    BindConfig<EnemyCollectionConfig>(container, "enemies/catalogue");
    BindConfig<EnemyBossConfig>(container, "enemies/boss_common");
}

} // namespace brackwold
