#include "game/modes/boss_event/boss_event_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/bosses/charge_swing/charge_swing_enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_presenter.h"
#include "game/enemies/bosses/king_of_the_apes/boss_dungeon_king_of_the_apes_presenter.h"
#include "game/enemies/bosses/storm_elemental/boss_dungeon_storm_elemental_presenter.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/modes/boss_event/boss_event_config.h"
#include "game/modes/boss_event/boss_event_feature_model.h"
#include "game/modes/boss_event/boss_event_feature_persistence.h"
#include "game/modes/boss_event/boss_event_play_payment_model.h"
#include "game/modes/boss_event/bosses/boss_dungeon_phases.h"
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

/// The goblin machine's shots grow with each health bar that the hero breaks, and with its rage.
EnemyBossGoblinMachinePresenter::ShotFactor GoblinMachineShotFactor(Container& container, const IEnemyModel& model) {
    const IBossEventChapterScalingModel& scaling = container.Resolve<IBossEventChapterScalingModel>();
    const float rage = container.Resolve<const EnemyConfig>().EnragedDamagePercentageMultiplier;
    return
        [&scaling, &model, rage] { return scaling.EnemyBossPercentageAttackFactor() * (model.IsEnraged() ? rage : 1); };
}

/// The death knight and the goblin machine fight with the attacks of their campaign tuning, at the level that the
/// event's wave names, and go through the phases of the event's settings beside them.
template <typename Presenter, typename Settings, typename EventSettings>
void BindBossDungeonFamily(Container& container, EnemyBossType type, std::string tuning,
                           EventSettings BossEventSettings::* own) {
    using Levels = EnemyBossLevels<Settings>;
    ConfigLibrary& library = container.Resolve<Assets>().Shared<ConfigLibrary>();
    library.Declare<Levels>(tuning);
    const EnemyBossFamily::Maker create = [&container, &library, tuning, own](const EnemyBossSpawn& boss) {
        const BossEventSettings& event = container.Resolve<ILevelStateModel>().BossEvent().Settings;
        const Settings& settings = library.Get<Levels>(tuning).GetSettings(boss.Level);
        if constexpr (std::is_same_v<Presenter, EnemyBossGoblinMachinePresenter>)
            container.CreateIn<Presenter>(boss.Model, boss, settings, GoblinMachineShotFactor(container, boss.Model));
        else
            container.CreateIn<Presenter>(boss.Model, boss, settings);
        container.CreateIn<BossDungeonPhases>(boss.Model, boss, BossDungeonPhases::Of(event.*own));
    };
    container.BindInterfacesAsSingleTo<EnemyBossFamily>(type, true, create);
}

/// The storm elemental and the King of the Apes fight as the rows of their event settings say, with the event's own
/// tunings.
template <typename Presenter, typename EventSettings>
void BindBossDungeonBoss(Container& container, EnemyBossType type, EventSettings BossEventSettings::* own) {
    const EnemyBossFamily::Maker create = [&container, own](const EnemyBossSpawn& boss) {
        const BossEventSettings& event = container.Resolve<ILevelStateModel>().BossEvent().Settings;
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
        if (name.starts_with("boss_event_"))
            library.Declare<LevelBackgroundConfig>("grounds/" + name);
    }
    container.BindInterfacesAsSingleTo<BossEventConfig, IBossEventConfig>();
}

void InstallBossEvent(Container& container) {
    BindSavegame<BossEventFeatureSavegame>(container);
    container.BindInterfacesAsSingleTo<BossEventFeaturePersistence, IBossEventFeaturePersistence>();
    container.BindInterfacesAsSingleTo<BossEventFeatureModel, IBossEventFeatureModel, ICheatBossEventFeatureModel,
                                       IGamemodeEventState, IEventState>();
    container.BindInterfacesAsSingleTo<BossEventPlayPaymentModel, IBossEventPlayPaymentModel>();
}

void InstallBossEventPanels(Container& container) {
    container.BindInterfacesAsSingleTo<BossEventPanelModel, IBossEventPanelModel>();
    BindPanel<BossEventPanelPresenter>(container, "modes/boss_event/panel");
    BindViewPool<BossEventLeaderboardEntry>(container, "modes/boss_event/leaderboard_row");
    container.BindFactory<IScrollContentControllerFactory<BossEventLeaderboardEntry>,
                          ScrollContentController<BossEventLeaderboardEntry>>();
    BindPanel<BossEventLeaderboardPanelPresenter>(container, "modes/boss_event/leaderboard_panel");
    BindPanel<BossEventRewardPanelPresenter>(container, "modes/boss_event/result_panel");
    BindViewPool<BossEventLeagueInfoItemView>(container, "modes/boss_event/league_row");
    BindPanel<BossEventLeagueInfoPanelPresenter>(container, "modes/boss_event/leagues_panel");
}

void InstallBossEventFight(Container& container) {
    container.BindInterfacesAsSingleTo<BossEventPickupItemSpawner>();
    container.BindInterfacesAsSingleTo<BossEventDamageTrackingModel, IBossEventDamageTrackingModel>();
    container.BindInterfacesAsSingleTo<BossEventGameplayModel, IBossEventGameplayModel>();
    BindViewPool<BossEventDeathExplosionView>(container, "modes/boss_event/death_explosion");
    container.BindInterfacesAsSingleTo<BossEventGameplayPresenter>();
    container.BindInterfacesAsSingleTo<BossEventScalingModel, IBossEventChapterScalingModel>();

    using enum EnemyBossType;
    BindBossDungeonFamily<ChargeSwingEnemyBossPresenter, EnemyBossChargeSwingSettings>(
        container, DeathKnight, "enemies/bosses/death_knight", &BossEventSettings::ChargeSwingBossSettings);
    BindBossDungeonBoss<BossDungeonStormElementalPresenter>(container, StormElemental,
                                                            &BossEventSettings::StormElementalSettings);
    BindBossDungeonBoss<BossDungeonKingOfTheApesPresenter>(container, KingOfTheApes,
                                                           &BossEventSettings::KingOfTheApesSettings);
    BindBossDungeonFamily<EnemyBossGoblinMachinePresenter, EnemyBossGoblinMachineSettings>(
        container, GoblinMachine, "enemies/bosses/goblin_machine", &BossEventSettings::GoblinMachineSettings);
}

} // namespace brackwold
