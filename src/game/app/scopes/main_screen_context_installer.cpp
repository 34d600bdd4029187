/*
 * Fills the container behind the main screen, largely with the panels and UI of features whose
 * lasting parts sit in the savegame scope, its parent. It is the alternative to the gameplay
 * context, and is built anew on each return from a run. It is also what Load falls back to when
 * another target could not be opened but the savegame scope exists.
 */
#include "game/app/scopes/context_installers.h"
#include "game/app/update/update_installer.h"
#include "game/devtools/devtools_installer.h"
#include "game/economy/economy_installer.h"
#include "game/meta/chapters/panels/chapter_panels_installer.h"
#include "game/meta/collection/panels/collection_panel_installer.h"
#include "game/meta/equipment/equipment_main_ui_installer.h"
#include "game/meta/gacha/gacha_installer.h"
#include "game/meta/heroes/heroes_ui_installer.h"
#include "game/meta/loadouts/loadout_installer.h"
#include "game/meta/main_screen/main_screen_installer.h"
#include "game/meta/progress/unlocks/feature_unlocks_installer.h"
#include "game/meta/quests/quests_installer.h"
#include "game/meta/rewards/reward_animation_installer.h"
#include "game/meta/stats/stats_installer.h"
#include "game/meta/talents/talents_installer.h"
#include "game/modes/adventure/adventure_installer.h"
#include "game/modes/arena/arena_installer.h"
#include "game/modes/boss_event/boss_event_installer.h"
#include "game/modes/dungeon/time_limited_event_ui_installer.h"
#include "game/online/event_hub/event_hub_installer.h"
#include "game/online/guilds/guild_installer.h"
#include "game/online/inbox/inbox_installer.h"
#include "game/online/social/social_installer.h"
#include "game/pending/pending_installer.h"
#include "game/run/level/level_installer.h"
#include "game/run/level/resume/run_resume_installer.h"
#include "game/run/pickups/potions/potions_installer.h"
#include "game/services/analytics/analytics_installer.h"
#include "game/services/settings/settings_installer.h"
#include "game/shop/battle_pass/battle_pass_ui_installer.h"
#include "game/shop/events/offer_roads_installer.h"
#include "game/shop/growth_fund/growth_fund_installer.h"
#include "game/shop/login_streak/login_streak_installer.h"
#include "game/shop/merchant/merchant_installer.h"
#include "game/shop/new_years_boost/new_years_boost_installer.h"
#include "game/shop/panel/shop_panel_installer.h"
#include "game/shop/wheels/wheels_installer.h"
#include "game/ui/ui_installer.h"

namespace brackwold {

// A failure here is retried only if Main was not the target asked for. On a reload with the intro
// tutorial completed, Open turns Savegame into Main; if that throws, Load tries Main once more in
// a fresh container. A direct switch to Main gets one attempt, after which the cover goes away
// with no playable scope and CurrentSceneIndex unchanged.
void InstallMainScreenContext(Container& container) {
    InstallMainScreenAdsTracking(container);
    InstallMainScreen(container);
    InstallMainScreenStats(container);
    InstallSettingsPanel(container);
    InstallLevelStarter(container);
    InstallTalentsPanels(container);
    InstallLoadOuts(container);
    InstallQuestsPanel(container);
    InstallHeroesUI(container);
    InstallEquipmentMainUI(container);
    InstallNotEnoughCurrency(container);
    InstallChapterPanels(container);
    // The gameplay context has InstallRunResume. The two containers do not exist together, so
    // whatever passes between them must live in a parent scope or in stored data.
    InstallRunResumePanel(container);
    InstallRewardListPanels(container);
    InstallUpdatePanels(container);
    InstallFeatureUnlockedPanel(container);
    InstallPotionsPanel(container);
    InstallGachaPanels(container);
    // The gameplay context installs this same panel, then InstallShopGameplay where this one has
    // InstallShopMainScreen. A change to the shared installer therefore has to work beside either.
    InstallShopPanel(container);
    InstallShopMainScreen(container);
    InstallOfferRoadPanels(container);
    InstallOfferListPanel(container);
    // InstallLoginStreak, InstallMerchant, InstallBattlePass, InstallGrowthFund and
    // InstallNewYearsBoost run in the savegame context, so leaving the main screen ends the UI and
    // not them.
    InstallLoginStreakUI(container);
    InstallMerchantUI(container);
    InstallBattlePassUI(container);
    InstallGrowthFundUI(container);
    InstallNewYearsBoostUI(container);
    InstallProbabilitiesPanel(container);
    InstallLuckyWheelsAndDrawPanels(container);
    InstallCollectionPanel(container);
    InstallSocialPanels(container);
    InstallInbox(container);
    InstallGuilds(container);
    InstallTimeLimitedEventUI(container);
    InstallAdventureUi(container);
    InstallEventHub(container);
    InstallBossEventPanels(container);
    InstallTowerUi(container);
    InstallPending(container, PendingScope::MainScreen);
    InstallMainScreenCheats(container);
}

} // namespace brackwold
