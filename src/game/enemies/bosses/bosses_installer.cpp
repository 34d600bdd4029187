#include "game/enemies/bosses/bosses_installer.h"

#include "game/enemies/bosses/bind_boss_family.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_presenter.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_presenter.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_presenter.h"
#include "game/enemies/bosses/spider/enemy_boss_spider_presenter.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_presenter.h"
#include "game/enemies/bosses/worm/enemy_boss_worm_presenter.h"

namespace brackwold {

void InstallBosses(Container& container) {
    container.BindInterfacesAsSingleTo<IBossHealthModel>();
    container.BindInterfacesAsSingleTo<EnemyBossPresenterFactory>();

    using enum EnemyBossType;
    BindBossFamily<EnemyBossSpiderPresenter, EnemyBossSpiderSettings>(container, Spider, "enemies/bosses/spider");
    BindBossFamily<EnemyBossWormPresenter, EnemyBossWormSettings>(container, FrostWorm, "enemies/bosses/frost_worm");
    BindBossFamily<EnemyBossWormPresenter, EnemyBossWormSettings>(container, EarthWorm, "enemies/bosses/earth_worm");
    BindBossFamily<EnemyBossKrakenPresenter, EnemyBossKrakenSettings>(container, Kraken, "enemies/bosses/kraken");
    BindBossFamily<EnemyBossGoblinMachinePresenter, EnemyBossGoblinMachineSettings>(container, GoblinMachine,
                                                                                    "enemies/bosses/goblin_machine");
    BindBossFamily<EnemyBossStormElementalPresenter, EnemyBossStormElementalSettings>(container, StormElemental,
                                                                                      "enemies/bosses/storm_elemental");
    BindBossFamily<EnemyBossKingOfTheApesPresenter, EnemyBossKingOfTheApesSettings>(container, KingOfTheApes,
                                                                                    "enemies/bosses/king_of_the_apes");
}

} // namespace brackwold
