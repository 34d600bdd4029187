/*
 * Fills the container with what the gameplay scope uses to build bosses: the health model, the
 * presenter factory, and then one binding per boss type. Each of these bindings ties a presenter
 * class and its settings record to an EnemyBossType value and a path. Several types may share one
 * presenter, but no type appears twice.
 */
#include "game/enemies/bosses/bosses_installer.h"

#include "game/enemies/bosses/bind_boss_family.h"
#include "game/enemies/bosses/charge_swing/charge_swing_enemy_boss_presenter.h"
#include "game/enemies/bosses/dragon/enemy_boss_thunder_dragon_presenter.h"
#include "game/enemies/bosses/fire_lord/enemy_boss_fire_lord_presenter.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_presenter.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_presenter.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_presenter.h"
#include "game/enemies/bosses/plague_doctor/enemy_boss_plague_doctor_presenter.h"
#include "game/enemies/bosses/slime/enemy_boss_slime_presenter.h"
#include "game/enemies/bosses/spider/enemy_boss_spider_presenter.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_presenter.h"
#include "game/enemies/bosses/worm/enemy_boss_worm_presenter.h"

namespace brackwold {

void InstallBosses(Container& container) {
    container.BindInterfacesAsSingleTo<IBossHealthModel>();
    container.BindInterfacesAsSingleTo<EnemyBossPresenterFactory>();

    using enum EnemyBossType;
    // The bare type names come from the using declaration above. The settings record has to be the
    // one that the presenter's constructor takes. The path is plain text, so a misspelt one still
    // compiles.
    BindBossFamily<EnemyBossSpiderPresenter, EnemyBossSpiderSettings>(container, Spider, "enemies/bosses/spider");
    // The frost worm and the earth worm run the same presenter on the same settings record. Only
    // the type value and the path tell the two calls apart, so a change to the worm's presenter
    // reaches both.
    BindBossFamily<EnemyBossWormPresenter, EnemyBossWormSettings>(container, FrostWorm, "enemies/bosses/frost_worm");
    BindBossFamily<EnemyBossWormPresenter, EnemyBossWormSettings>(container, EarthWorm, "enemies/bosses/earth_worm");
    BindBossFamily<EnemyBossKrakenPresenter, EnemyBossKrakenSettings>(container, Kraken, "enemies/bosses/kraken");
    BindBossFamily<EnemyBossGoblinMachinePresenter, EnemyBossGoblinMachineSettings>(container, GoblinMachine,
                                                                                    "enemies/bosses/goblin_machine");
    BindBossFamily<EnemyBossStormElementalPresenter, EnemyBossStormElementalSettings>(container, StormElemental,
                                                                                      "enemies/bosses/storm_elemental");
    BindBossFamily<EnemyBossKingOfTheApesPresenter, EnemyBossKingOfTheApesSettings>(container, KingOfTheApes,
                                                                                    "enemies/bosses/king_of_the_apes");
    // No include above names the plain dragon's own header, so its presenter and settings come in
    // through one of the others. Take care when removing an include that seems to serve a single
    // boss.
    BindBossFamily<EnemyBossDragonPresenter, EnemyBossDragonSettings>(container, Dragon, "enemies/bosses/dragon");
    BindBossFamily<EnemyBossThunderDragonPresenter, EnemyBossThunderDragonSettings>(container, ThunderDragon,
                                                                                    "enemies/bosses/thunder_dragon");
    BindBossFamily<EnemyBossFireLordPresenter, EnemyBossFireLordSettings>(container, FireLord,
                                                                          "enemies/bosses/fire_lord");
    BindBossFamily<EnemyBossSlimePresenter, EnemyBossSlimeSettings>(container, Slime, "enemies/bosses/slime");
    BindBossFamily<EnemyBossPlagueDoctorPresenter, EnemyBossPlagueDoctorSettings>(container, PlagueDoctor,
                                                                                  "enemies/bosses/plague_doctor");
    // The death knight shares his presenter with the samurai. The boss event's death knight has a
    // presenter and settings of his own, which this call does not bind.
    BindBossFamily<ChargeSwingEnemyBossPresenter, EnemyBossChargeSwingSettings>(container, DeathKnight,
                                                                                "enemies/bosses/death_knight");
    // Joining an existing family takes no new presenter here, just another type value and path.
    BindBossFamily<ChargeSwingEnemyBossPresenter, EnemyBossChargeSwingSettings>(container, Samurai,
                                                                                "enemies/bosses/samurai");
}

} // namespace brackwold
