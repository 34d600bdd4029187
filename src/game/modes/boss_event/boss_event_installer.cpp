/*
 * Registers the boss event with the dependency container in separate steps for the config, the
 * lasting feature, its panels and the fight itself. The feature step binds the savegame section,
 * the persistence over it, and the models that inject that persistence or each other. The fight
 * step binds the run's models and one maker per boss, which reads the running event's settings
 * when a boss spawns. Each step takes its own container argument, so the caller decides the scope
 * in which those objects live.
 */
#include "game/modes/boss_event/boss_event_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/bosses/charge_swing/boss_dungeon_charge_swing_presenter.h"
#include "game/enemies/bosses/goblin_machine/boss_dungeon_goblin_machine_presenter.h"
#include "game/enemies/bosses/king_of_the_apes/boss_dungeon_king_of_the_apes_presenter.h"
#include "game/enemies/bosses/storm_elemental/boss_dungeon_storm_elemental_presenter.h"
#include "game/enemies/i_enemy_model.h"
#include "game/modes/boss_event/boss_event_config.h"
#include "game/modes/boss_event/boss_event_feature_model.h"
#include "game/modes/boss_event/boss_event_feature_persistence.h"
#include "game/modes/boss_event/boss_event_play_payment_model.h"
#include "game/modes/boss_event/run/boss_event_damage_tracking_model.h"
#include "game/modes/boss_event/run/boss_event_gameplay_model.h"
#include "game/modes/boss_event/run/boss_event_gameplay_presenter.h"
#include "game/modes/boss_event/run/boss_event_pickup_item_spawner.h"
#include "game/modes/boss_event/ui/boss_event_leaderboard_panel.h"
#include "game/modes/boss_event/ui/boss_event_panel_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_presenter.h"
#include "game/modes/boss_event/ui/boss_event_result_panels.h"
#include "game/persistence/bind_savegame.h"
#include "game/run/level/i_level_state_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

namespace {

/// Each boss of an event fights as the rows of its event settings say, with the event's own tuning.
template <typename Presenter, typename EventSettings>
void BindBossDungeonBoss(Container& container, EnemyBossType type, EventSettings BossEventSettings::* own) {
    // The maker outlives this function, so it holds the container by reference and the member
    // pointer by value; the container has to live as long as the maker.
    const EnemyBossFamily::Maker create = [&container, own](const EnemyBossSpawn& boss) {
        // Read at each spawn and not at binding time, so the boss gets the settings of the level
        // then being played.
        const BossEventSettings& event = container.Resolve<ILevelStateModel>().BossEvent().Settings;
        // The member pointer picks this boss's own block out of the event settings, which lets one
        // template serve bosses whose settings have different types.
        container.CreateIn<Presenter>(boss.Model, boss, event.*own);
    };
    container.BindInterfacesAsSingleTo<EnemyBossFamily>(type, true, create);
}

} // namespace

void InstallBossEventConfig(Container& container) {
    BindConfig<BossEventConfigData>(container, "modes/boss_event");
    // The events' rooms are named by the downloaded schedules alone, so the content check learns of them here.
    ConfigLibrary& library = container.Resolve<Assets>().Shared<ConfigLibrary>();
    for (const std::string& name : container.Resolve<Assets>().Names("config/grounds", ".json")) {
        // Other grounds are left alone here; only names with this prefix are declared, under the
        // path "grounds/" plus the name.
        if (name.starts_with("boss_event_"))
            library.Declare<LevelBackgroundConfig>("grounds/" + name);
    }
    container.BindInterfacesAsSingleTo<BossEventConfig, IBossEventConfig>();
}

void InstallBossEvent(Container& container) {
    BindSavegame<BossEventFeatureSavegame>(container);
    container.BindInterfacesAsSingleTo<BossEventFeaturePersistence, IBossEventFeaturePersistence>();
    // One model stands behind all four interfaces, so a cheat changes the very object that the
    // game and the event overview read. Binding them separately would give each its own countdown
    // and state.
    container.BindInterfacesAsSingleTo<BossEventFeatureModel, IBossEventFeatureModel, ICheatBossEventFeatureModel,
                                       IGamemodeEventState, IEventState>();
    // The feature model injects this one and reads its cooldown to tell whether the event can be
    // played.
    container.BindInterfacesAsSingleTo<BossEventPlayPaymentModel, IBossEventPlayPaymentModel>();
}

// Panels are bound one by one, while the rows, zones and notices within them come from view pools,
// as a list may need many of the same view.
void InstallBossEventPanels(Container& container) {
    container.BindInterfacesAsSingleTo<BossEventPanelModel, IBossEventPanelModel>();
    BindPanel<BossEventPanelPresenter>(container, "modes/boss_event/panel");
    BindViewPool<BossEventLeaderboardEntry>(container, "modes/boss_event/leaderboard_row");
    BindViewPool<BossEventLeaderboardZoneView>(container, "modes/boss_event/leaderboard_zone");
    BindViewPool<BossEventRankingDisabledEntry>(container, "modes/boss_event/leaderboard_notice");
    BindPanel<BossEventLeaderboardPanelPresenter>(container, "modes/boss_event/leaderboard_panel");
    BindPanel<BossEventRewardPanelPresenter>(container, "modes/boss_event/result_panel");
    BindViewPool<BossEventLeagueInfoItemView>(container, "modes/boss_event/league_row");
    BindPanel<BossEventLeagueInfoPanelPresenter>(container, "modes/boss_event/leagues_panel");
}

// The container passed in must be able to resolve ILevelStateModel by the time a boss spawns,
// since the makers ask it for the event's settings.
void InstallBossEventFight(Container& container) {
    container.BindInterfacesAsSingleTo<BossEventPickupItemSpawner>();
    container.BindInterfacesAsSingleTo<BossEventDamageTrackingModel, IBossEventDamageTrackingModel>();
    container.BindInterfacesAsSingleTo<BossEventGameplayModel, IBossEventGameplayModel>();
    BindViewPool<BossEventDeathExplosionView>(container, "modes/boss_event/death_explosion");
    container.BindInterfacesAsSingleTo<BossEventGameplayPresenter>();
    container.BindInterfacesAsSingleTo<BossEventScalingModel, IBossEventChapterScalingModel>();

    using enum EnemyBossType;
    // The boss type and its presenter have different names here: DeathKnight fights with the
    // charge swing presenter and the ChargeSwingBossSettings block. This call is what ties the
    // three together.
    BindBossDungeonBoss<BossDungeonChargeSwingEnemyBossPresenter>(container, DeathKnight,
                                                                  &BossEventSettings::ChargeSwingBossSettings);
    BindBossDungeonBoss<BossDungeonGoblinMachinePresenter>(container, GoblinMachine,
                                                           &BossEventSettings::GoblinMachineSettings);
    BindBossDungeonBoss<BossDungeonStormElementalPresenter>(container, StormElemental,
                                                            &BossEventSettings::StormElementalSettings);
    // A further boss needs a call like this one, with its type, its presenter and a settings
    // member of BossEventSettings.
    BindBossDungeonBoss<BossDungeonKingOfTheApesPresenter>(container, KingOfTheApes,
                                                           &BossEventSettings::KingOfTheApesSettings);
}

} // namespace brackwold
