/*
 * Fills the container of one run, as a child of the savegame scope. SceneManagementService calls
 * it through BeginScope, which has opened the Gameplay scene on the container beforehand and
 * starts the container after the last call here returns. Switching from gameplay to gameplay also
 * ends the old container and builds a new one, so what has to carry over from run to run belongs
 * in a parent scope.
 */
#include "game/app/scopes/context_installers.h"
#include "game/devtools/devtools_installer.h"
#include "game/enemies/enemy_installer.h"
#include "game/meta/gacha/gacha_installer.h"
#include "game/meta/quests/quests_installer.h"
#include "game/meta/tutorial/tutorial_installer.h"
#include "game/meta/weapon_smith/weapon_smith_installer.h"
#include "game/modes/adventure/adventure_installer.h"
#include "game/modes/arena/arena_installer.h"
#include "game/modes/boss_event/boss_event_installer.h"
#include "game/modes/dungeon/time_limited_event_installer.h"
#include "game/online/guilds/missions/guild_missions_installer.h"
#include "game/pending/pending_installer.h"
#include "game/powerups/power_ups_installer.h"
#include "game/run/ad_bubble/in_game_ads_installer.h"
#include "game/run/hazards/hazards_installer.h"
#include "game/run/hud/camera/camera_installer.h"
#include "game/run/hud/hud_installer.h"
#include "game/run/hud/statistics/in_game_statistics_installer.h"
#include "game/run/level/level_installer.h"
#include "game/run/level/resume/run_resume_installer.h"
#include "game/run/pause/pause_installer.h"
#include "game/run/pickups/enhancers/enhancer_installer.h"
#include "game/run/pickups/level_up/level_up_installer.h"
#include "game/run/pickups/pick_up_installer.h"
#include "game/run/pickups/potions/potions_installer.h"
#include "game/run/player/input/input_control_installer.h"
#include "game/run/player/player_installer.h"
#include "game/run/results/results_installer.h"
#include "game/run/statistics/statistics_installer.h"
#include "game/services/analytics/analytics_installer.h"
#include "game/services/settings/settings_installer.h"
#include "game/shop/battle_pass/battle_pass_installer.h"
#include "game/shop/panel/shop_panel_installer.h"
#include "game/shop/wheels/wheels_installer.h"
#include "game/ui/ui_installer.h"

namespace brackwold {

// If one of these calls throws, the container is disposed without having been started and the
// error is logged. Load then opens the main screen under the same cover, and reports Main as the
// scene that was initialised.
void InstallGameplayContext(Container& container) {
    InstallGameplayHud(container);
    InstallPauseMenu(container);
    InstallAnimationProgress(container);
    InstallSettingsPanel(container);
    InstallGameplayCamera(container);
    InstallFloatingText(container);
    InstallRunResults(container);
    InstallLevelTutorial(container);
    InstallQuestTracker(container);
    InstallHazards(container);
    InstallInputControl(container);
    InstallLevel(container);
    InstallRunResume(container);
    InstallTimeLimitedEventRun(container);
    InstallBattlePassLevelRewards(container);
    InstallPlayer(container);
    InstallPowerUps(container);
    // Enemies are spread over three levels: InstallEnemyConfigs in the root, InstallEnemyMeta in
    // the savegame scope, and this call for the run. Dependencies can point up that chain but not
    // down, as the parents are built first.
    InstallEnemies(container);
    InstallLevelUp(container);
    InstallUniqueEffects(container);
    InstallInGameStatistics(container);
    InstallRunStatistics(container);
    InstallEnhancers(container);
    InstallPickUps(container);
    InstallLuckyWheelRunDrops(container);
    InstallGuildMissionRun(container);
    InstallBossEventFight(container);
    InstallArenaGameplay(container);
    InstallPotions(container);
    InstallGachaPanels(container);
    InstallShopPanel(container);
    InstallShopGameplay(container);
    InstallAdventureGameplay(container);
    InstallWeaponSmith(container);
    InstallGameplayAdsTracking(container);
    InstallInGameAds(container);
    // All four contexts call this installer, so the value has to name the scope being filled.
    InstallPending(container, PendingScope::Gameplay);
    InstallGameplayCheats(container);
}

} // namespace brackwold
