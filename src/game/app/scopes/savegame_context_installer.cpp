/*
 * Fills the scope that lasts as long as one savegame is in use. Open builds it when none exists,
 * and starts it before the main screen or the run is begun as its child. Switches between those
 * two leave it alone; only a reload ends it, after the playable scope, and the following load
 * builds another. State that both scenes share therefore belongs here, and nothing here can count
 * on a playable scope being there.
 */
#include "game/app/notifications/push_notification_installer.h"
#include "game/app/resets/reset_strategy_installer.h"
#include "game/app/scopes/context_installers.h"
#include "game/app/update/update_installer.h"
#include "game/devtools/devtools_installer.h"
#include "game/economy/economy_installer.h"
#include "game/enemies/enemy_installer.h"
#include "game/meta/collection/collection_installer.h"
#include "game/meta/energy/energy_installer.h"
#include "game/meta/equipment/equipment_installer.h"
#include "game/meta/gacha/gacha_installer.h"
#include "game/meta/heroes/heroes_ui_installer.h"
#include "game/meta/loadouts/loadout_installer.h"
#include "game/meta/progress/progress_installer.h"
#include "game/meta/progress/unlocks/feature_unlocks_installer.h"
#include "game/meta/quests/quests_installer.h"
#include "game/meta/rewards/reward_animation_installer.h"
#include "game/meta/talents/talents_installer.h"
#include "game/meta/tutorial/tutorial_installer.h"
#include "game/modes/adventure/adventure_installer.h"
#include "game/modes/arena/arena_installer.h"
#include "game/modes/boss_event/boss_event_installer.h"
#include "game/modes/dungeon/time_limited_event_installer.h"
#include "game/online/cloud_save/cloud_save_installer.h"
#include "game/online/guilds/guild_installer.h"
#include "game/online/inbox/inbox_installer.h"
#include "game/online/social/social_installer.h"
#include "game/pending/pending_installer.h"
#include "game/persistence/flags/flags_installer.h"
#include "game/persistence/persistence_installer.h"
#include "game/run/level/level_installer.h"
#include "game/run/pickups/potions/potions_installer.h"
#include "game/run/player/heroes/hero_installer.h"
#include "game/run/player/player_installer.h"
#include "game/run/results/results_installer.h"
#include "game/run/statistics/statistics_installer.h"
#include "game/services/ads/ads_installer.h"
#include "game/services/analytics/analytics_installer.h"
#include "game/services/notifications/notifications_installer.h"
#include "game/services/purchases/iap_service_installer.h"
#include "game/services/rate_us/rate_us_installer.h"
#include "game/services/settings/settings_installer.h"
#include "game/shop/battle_pass/battle_pass_installer.h"
#include "game/shop/events/offer_roads_installer.h"
#include "game/shop/growth_fund/growth_fund_installer.h"
#include "game/shop/iap/iap_installer.h"
#include "game/shop/login_streak/login_streak_installer.h"
#include "game/shop/merchant/merchant_installer.h"
#include "game/shop/new_years_boost/new_years_boost_installer.h"
#include "game/shop/panel/shop_panel_installer.h"
#include "game/shop/shop_installer.h"
#include "game/shop/wheels/wheels_installer.h"
#include "game/ui/ui_installer.h"

namespace brackwold {

// If a call throws, the half-filled scope is disposed and SavegameScope returns null. Load has no
// main screen to fall back to then, as that needs this scope for its parent, but the next switch
// tries to build it again.
void InstallSavegameContext(Container& container) {
    // Switching to Main or Gameplay saves before the old scene ends. A reload skips that save, so
    // changes still only in memory are not written by the switch itself.
    InstallSaving(container);
    InstallAnalytics(container);
    InstallInterstitials(container);
    InstallVersionSupport(container);
    InstallCollection(container);
    InstallLanguageSelection(container);
    InstallRunStatisticsPanel(container);
    InstallPlayerStats(container);
    InstallEnemyMeta(container);
    InstallFeatureUnlocks(container);
    InstallLevelState(container);
    InstallLevelPayment(container);
    InstallRewardedAdButtons(container);
    InstallResetStrategies(container);
    // Currencies, energy and progress stay the same objects from a run to the main screen, because
    // this scope is not rebuilt in between.
    InstallCurrencies(container);
    InstallEnergy(container);
    InstallProgress(container);
    InstallFlags(container);
    InstallPurchaseRecords(container);
    InstallLifetimeStatistics(container);
    InstallItems(container);
    InstallRewardAnimation(container);
    InstallQuests(container);
    InstallHeroes(container);
    InstallHeroProgression(container);
    InstallBattlePass(container);
    InstallLoginStreak(container);
    InstallGrowthFund(container);
    InstallNewYearsBoost(container);
    InstallPotionPackages(container);
    // As soon as this scope has started, FirstSceneOf resolves ITutorialPersistence from it when
    // the target is Savegame. With the intro tutorial completed the answer is Main, otherwise
    // Gameplay. Without that binding the load would throw here and go on to the main screen.
    InstallTutorial(container);
    InstallGameOverHints(container);
    InstallTalents(container);
    InstallCloudSave(container);
    InstallEquipment(container);
    InstallLoadOutPersistence(container);
    // Installed once here, while InstallGachaPanels runs in both playable contexts and so has this
    // parent in either.
    InstallGacha(container);
    InstallMerchant(container);
    InstallShopModels(container);
    InstallOfferRoads(container);
    InstallOfferList(container);
    InstallShopTrigger(container);
    InstallPurchases(container);
    InstallLuckyWheelsAndDraw(container);
    InstallPushNotifications(container);
    InstallNotificationSettings(container);
    InstallRateUs(container);
    InstallSocial(container);
    InstallGuildPersistence(container);
    InstallTimeLimitedEvent(container);
    InstallLocalInboxPersistence(container);
    InstallInboxClaims(container);
    // The boss event reaches across every level: its config in the root, this part here, its
    // panels on the main screen and its fight in the run. A new piece goes in the lowest scope
    // that lives long enough for it.
    InstallBossEvent(container);
    InstallAdventure(container);
    InstallArena(container);
    InstallPending(container, PendingScope::Savegame);
    // Each of the four contexts ends with its own cheats, after the features of that scope.
    InstallSavegameCheats(container);
}

} // namespace brackwold
