#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "base/json/json.h"
#include "base/time/i_clock.h"
#include "base/time/time_span.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/device/local_notifications.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/adventure_config.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/modes/adventure/pass/i_adventure_pass_skip_level_rewards_model.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/offers/popup/popup_offer_panel_presenter.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {

class AdventurePanelView;
class AdventurePassPopupPanelView;

namespace {

AdventureRowSettings Row(std::initializer_list<AdventureTileType> types) {
    AdventureRowSettings row;
    for (const AdventureTileType type : types)
        row.Tiles.push_back({.TileType = type});
    return row;
}

/// [start], [level], [chest], [level, level], [hero].
AdventureConfig SmallMap() {
    using enum AdventureTileType;
    return {"small",
            {Row({Start}), Row({Level}), Row({Chest}), Row({Level, Level}), Row({HeroUnlock})},
            {},
            {{1, 1, 1}, {2, 2, 2}}};
}

TEST(AdventureConfigTest, NumbersStagesByTheRowsThatHoldALevel) {
    const AdventureConfig map = SmallMap();
    const std::vector<int> stages{0, 1, 1, 2, 2};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(map.GetStageNumberForTileRow(row), stages[static_cast<std::size_t>(row)]) << row;
    EXPECT_EQ(map.GetStageNumberForTileRow(-1), 0);
    EXPECT_EQ(map.GetStageNumberForTileRow(9), 2);
    EXPECT_EQ(map.GetRowForStageNumber(1), 2);
    EXPECT_EQ(map.GetRowForStageNumber(2), 4);
    EXPECT_EQ(map.GetRowForStageNumber(3), 5);
    EXPECT_EQ(map.GetRowForStageNumber(0), 1);
    EXPECT_EQ(map.GetHeroUnlockRow(), 4);
    EXPECT_EQ(map.TryGetTile({3, 2}), nullptr);
    EXPECT_EQ(map.TryGetTile({5, 0}), nullptr);
    EXPECT_EQ(map.GetChapterDifficulty(0).Health, 1);
    EXPECT_EQ(map.GetChapterDifficulty(7).Health, 2);
    EXPECT_THROW(IsClickable(static_cast<AdventureTileType>(4)), std::out_of_range);
    EXPECT_FALSE(IsClickable(AdventureTileType::Empty));
}

class AdventureGameTest : public GameTest {
protected:
    IAdventurePersistence& Progress() { return Resolve<IAdventurePersistence>(); }

    void OpenMap() {
        Play("chapter 16");
        Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    }
};

// The first visit tours the map and ends on the introduction; the next stage, tapped on the map, is paid with a
// ticket, and once it is won the panel opens by itself on the row that moved on.
TEST_F(AdventureGameTest, PlaysAStageWithATicketAndMovesOn) {
    OpenMap();
    Play("wait 5 \n expect Let's go \n tap playButton \n wait 3");
    EXPECT_TRUE(Progress().HasSeenAdventureInfo());
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::AdventureTicket).Value(), 5);

    // Row 1 of the dunes, which run at the playtest's start, is "e L e": its middle tile is the stage.
    Play("tap tile1_1/button \n expect Horde Outpost \n tap playButton \n until touchArea 20");
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::AdventureTicket).Value(), 4);
    // The stage and its bonus wave are won; the panel comes back by itself, with the launch's wheel in front of it,
    // and the row has moved on.
    Play("strength 100 \n win \n wait 3 \n win \n tap openChestButton \n wait 6 \n tap collectButton");
    CloseWhatOpensOver("tile2_0", {"normal_panel"});
    Play("wait 3");
    EXPECT_EQ(Progress().GetCurrentTileId(), (AdventureTileId{1, 1}));
    EXPECT_TRUE(Resolve<IPanelManagementService>().IsOpen<AdventurePanelView>());
}

// A row is recorded once, and only the next one unless the rows between are skipped.
TEST_F(AdventureGameTest, RecordsEachRowOnceAndThrowsForGaps) {
    Play("chapter 16");
    IAdventurePersistence& progress = Progress();
    const std::string id = progress.AdventureId().Value();
    ASSERT_FALSE(id.empty());
    progress.UpdateProgress({1, 1}, 1, id, false);
    EXPECT_EQ(progress.GetCurrentTileId(), (AdventureTileId{1, 1}));
    EXPECT_THROW(progress.UpdateProgress({1, 0}, 1, id, false), std::logic_error);
    EXPECT_THROW(progress.UpdateProgress({3, 0}, 2, id, false), std::logic_error);
    progress.UpdateProgress({4, 0}, 2, id, true);
    EXPECT_EQ(progress.Progress().Count(), 4);
    progress.ClearProgress();
    EXPECT_EQ(progress.Progress().Items(), std::vector{0});
    EXPECT_EQ(progress.AdventureId().Value(), id);
}

// A gate's timer is kept over a restart and runs on server time; once it has run out the player moves on.
TEST_F(AdventureGameTest, AGateOpensAfterItsTimeAcrossARestart) {
    Play("chapter 16");
    const std::string id = Progress().AdventureId().Value();
    Progress().UpdateProgress({15, 0}, 0, id, true);
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap tile15_0/button \n expect Start opening \n tap actionButton \n wait 2");
    EXPECT_TRUE(Progress().CurrentGate().UnlockingActive().Value());
    // The dunes' first gate takes 4 hours.
    Play("restart +2h \n wait 2");
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap tile15_0/button \n expect 1h \n key back \n restart +3h \n wait 2");
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap tile15_0/button \n expect The gate is open \n tap actionButton \n wait 2");
    EXPECT_EQ(Progress().GetCurrentTileId(), (AdventureTileId{15, 0}));
    EXPECT_FALSE(Progress().CurrentGate().UnlockingActive().Value());
}

// A gate that has started opening, and the ad that sped it up, are kept by a game that dies straight after: both are
// free, and so make no transaction that would save them, and the ad's own save comes before the service's time that
// its speed-up waits for.
class AdventureGateCrashTest : public AdventureGameTest {
protected:
    void OpenGate() {
        Play("chapter 16");
        Progress().UpdateProgress({15, 0}, 0, Progress().AdventureId().Value(), true);
        Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
        Play("background \n foreground");
        Resolve<IPanelManagementService>().Open<AdventurePanelView>();
        Play("wait 1 \n tap tile15_0/button");
    }
};

TEST_F(AdventureGateCrashTest, AStartedGateKeepsOpening) {
    OpenGate();
    Play("tap actionButton \n wait 2 \n crash \n wait 2");
    EXPECT_TRUE(Progress().CurrentGate().UnlockingActive().Value());
}

TEST_F(AdventureGateCrashTest, AnAdThatSpedAGateUpStaysCounted) {
    OpenGate();
    Play(
        "tap actionButton \n wait 2 \n background \n foreground \n tap adButton \n until AdCard \n until-gone AdCard \n"
        "wait 1");
    ASSERT_EQ(Progress().CurrentGate().AmountOfAdsWatched().Value(), 1);
    Play("crash \n wait 2");
    EXPECT_EQ(Progress().CurrentGate().AmountOfAdsWatched().Value(), 1);
}

// Leaving the game while a gate opens plans the reminder that it is open, when it will be; an open gate plans none.
TEST_F(AdventureGameTest, LeavingWhileAGateOpensPlansItsReminder) {
    Play("chapter 16");
    const std::string id = Progress().AdventureId().Value();
    Progress().UpdateProgress({15, 0}, 0, id, true);
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap tile15_0/button \n tap actionButton \n wait 2");
    const auto gateReminders = [this] {
        std::vector<LocalNotification> found;
        for (const LocalNotification& planned : Resolve<LocalNotifications>().Planned())
            if (planned.Title == "The gate is open!")
                found.push_back(planned);
        return found;
    };
    const auto leave = [this] {
        Resolve<Application>().SetFocus(false);
        Step(2);
        Resolve<Application>().SetFocus(true);
        Step(2);
    };
    leave();
    const std::vector<LocalNotification> planned = gateReminders();
    ASSERT_EQ(planned.size(), 1u);
    // The dunes' first gate takes 4 hours.
    const double hours = (planned.front().FireTime - Resolve<IClock>().LocalNow()).TotalSeconds() / 3600;
    EXPECT_NEAR(hours, 4, 0.01);
    EXPECT_THAT(planned.front().IntentData, testing::HasSubstr("adventureMode"));

    Play("clock +5h \n wait 3");
    leave();
    EXPECT_TRUE(gateReminders().empty());
}

// A shrine's small blessing, for an ad watched to its end, is carried by every later run; the row then moves on.
TEST_F(AdventureGameTest, AShrineBlessesTheLaterRuns) {
    Play("chapter 16");
    const std::string id = Progress().AdventureId().Value();
    Progress().UpdateProgress({7, 0}, 0, id, true);
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap tile7_0/button \n tap adButton \n wait 8 \n expect Move on \n tap abandonButton \n wait 2");
    EXPECT_EQ(Progress().GetCurrentTileId(), (AdventureTileId{7, 0}));
    ASSERT_EQ(Resolve<IAdventureModel>().GetAllActiveShrineModifiers().size(), 1u);
    EXPECT_EQ(Resolve<IAdventureModel>().GetAllActiveShrineModifiers().front().StatType, StatType::CriticalHitChance);
}

// The Gold pass from the store doubles the loot collected so far; the Diamond upgrade then makes tickets endless and
// skips ahead, without doubling the loot again.
TEST_F(AdventureGameTest, PassesGrantTheirTierFromTheStore) {
    Play("chapter 16");
    // Past the dunes' only coin stage below the skip's, so that the skip itself pays no coins.
    Progress().UpdateProgress({4, 0}, 0, Progress().AdventureId().Value(), true);
    Progress().AddCollectedLoot(Resolve<ItemCatalog>().Currency(CurrencyType::Coins, 500));
    // First seen two and a half days into the adventure: the Gold pass adds a ticket for each whole day missed.
    const std::int64_t start = Resolve<IAdventureModel>().CurrentAdventure()->StartTimeTicks;
    Progress().SetAdventureInfoSeen(DateTimeOffset::FromTicks(start + 60 * TimeSpan::TicksPerHour));
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap adventurePassButton \n until buyGoldButton \n expect 10 tickets at once \n expect +2 for the "
         "days "
         "you joined late \n expect 2 potions \n expect Skip to stage 8 \n expect 500");
    Play("tap buyGoldButton \n tap payButton \n wait 2");
    EXPECT_EQ(Progress().AdventurePassState().Value(), AdventurePassType::Gold);
    EXPECT_EQ(Progress().CollectedLoot().GetValueOrDefault(Resolve<ItemCatalog>().GetCurrencyId(CurrencyType::Coins)),
              1000);
    Play("tap tapToContinueButton \n wait 2 \n tap tapToContinueButton \n wait 1 \n tap buyDiamondButton \n tap "
         "payButton \n wait 2");
    EXPECT_EQ(Progress().AdventurePassState().Value(), AdventurePassType::Diamond);
    EXPECT_EQ(Progress().Progress().Count(),
              Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig().GetRowForStageNumber(8));
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::AdventureTicket).Value(), 9'000'000);
    EXPECT_EQ(Progress().CollectedLoot().GetValueOrDefault(Resolve<ItemCatalog>().GetCurrencyId(CurrencyType::Coins)),
              1000);
    // With a pass the popup lists what it added: half of the doubled loot; the late days were paid.
    Play(
        "tap tapToContinueButton \n wait 2 \n tap tapToContinueButton \n wait 2 \n tap tapToContinueButton \n wait 1 \n"
        "tap pass_popup/closeButton \n wait 1 \n tap "
        "adventurePassButton \n until bonusLootItems \n expect 500 \n expect-no 1 000 \n expect-no joined late");
}

// The offer popup's queue pushes the pass as it pushes any offer: announcing an unlock, it has no way out for two
// seconds and then only its close button. The adventure map, open alone, does not hold the queue back.
TEST_F(AdventureGameTest, TheQueuePushesThePassOverTheMap) {
    Play("chapter 16");
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    auto& queue = Resolve<PopupOfferPanelPresenter>();
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1");
    EXPECT_FALSE(queue.WhenPopupsCanShowCondition());
    Resolve<IAdventurePassPopupModel>().Open(OfferPopupOpenBehaviour::Unlocked);
    Play("until buyGoldButton \n wait 0.5");
    EXPECT_TRUE(queue.WhenPopupsCanShowCondition());
    const auto closeShown = [this] {
        const Node* close = Find("pass_popup/closeButton");
        return close && close->IsActive();
    };
    EXPECT_FALSE(closeShown());
    const auto popupOpen = [this] { return Resolve<IPanelManagementService>().IsOpen<AdventurePassPopupPanelView>(); };
    Play("tap-at 540 200 \n wait 0.5");
    EXPECT_TRUE(popupOpen());
    EXPECT_FALSE(closeShown());
    Play("wait 1.5");
    EXPECT_TRUE(closeShown());
    Play("tap-at 540 200 \n wait 1");
    EXPECT_TRUE(popupOpen()) << "an unlock is left by its close button alone";
    Play("tap pass_popup/closeButton \n wait 1");
    EXPECT_FALSE(popupOpen());
    // Opened by the player, a tap beside it closes it at once.
    Resolve<IAdventurePassPopupModel>().Open(OfferPopupOpenBehaviour::Default);
    Play("until buyGoldButton \n wait 0.5 \n tap-at 540 200 \n wait 1");
    EXPECT_FALSE(popupOpen());
}

// A trader's ad package is taken once for a watched ad; then the player moves on without being asked.
TEST_F(AdventureGameTest, ATraderSellsEachPackageOnce) {
    Play("chapter 16");
    const std::string id = Progress().AdventureId().Value();
    Progress().UpdateProgress({12, 0}, 0, id, true);
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 1 \n tap tile12_0/button \n expect Leave \n tap adButton \n wait 8 \n expect Move on");
    EXPECT_TRUE(Progress().ItemPurchasedInCurrentRow().Contains(static_cast<int>(AdventureMonetizationType::Ad)));
    Play("tap abandonButton \n wait 2");
    EXPECT_EQ(Progress().GetCurrentTileId(), (AdventureTileId{12, 0}));
    EXPECT_EQ(Progress().ItemPurchasedInCurrentRow().Count(), 0);
}

// The Diamond pass skips to its stage: the rows before it count as passed, the shrines on the way give their big
// blessing, and blessings bought beyond the stage stay. Each skip reports what it granted alone.
TEST_F(AdventureGameTest, TheDiamondPassSkipsAheadAndKeepsLaterBlessings) {
    Play("chapter 16");
    auto& progress = Progress();
    progress.AddBoughtModifiers({34, 0}, false); // a shrine beyond the stage, bought at some earlier time
    auto& skip = Resolve<IAdventurePassSkipLevelRewardsModel>();
    const ItemList first = skip.FastForwardToStage(8);
    const int row = Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig().GetRowForStageNumber(8);
    EXPECT_EQ(progress.Progress().Count(), row);
    const auto& bought = progress.BoughtModifiers().Items();
    EXPECT_NE(std::ranges::find(bought, ShrineModifierSavegame{true, {7, 0}}), bought.end());
    EXPECT_NE(std::ranges::find(bought, ShrineModifierSavegame{false, {34, 0}}), bought.end());
    ASSERT_FALSE(first.empty());
    // Nothing is left to pay below the same stage, so a second skip reports nothing.
    EXPECT_TRUE(skip.FastForwardToStage(8).empty());
}

// A skip pays the rows up to its stage, and not the row after it, which is still to be played and pays when it is:
// the dunes' rows 1 and 2 are plain stages, row 3 is a coin stage. A skip that comes again pays nothing again, across
// a restart too.
TEST_F(AdventureGameTest, ASkipPaysUpToItsStageOnce) {
    Play("chapter 16");
    const auto coins = [this] { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); };
    const std::int64_t before = coins();
    Resolve<IAdventurePassSkipLevelRewardsModel>().FastForwardToStage(2);
    EXPECT_EQ(Progress().Progress().Count(), 3) << "rows 0 to 2 passed";
    EXPECT_EQ(coins(), before) << "the coin stage of row 3 was paid by a skip to stage 2";

    const ItemList paid = Resolve<IAdventurePassSkipLevelRewardsModel>().FastForwardToStage(3);
    const std::int64_t skipped = coins();
    EXPECT_GT(skipped, before);
    EXPECT_THAT(paid, testing::Contains(Resolve<ItemCatalog>().Currency(CurrencyType::Coins, skipped - before)));
    Play("restart \n wait 1");
    EXPECT_TRUE(Resolve<IAdventurePassSkipLevelRewardsModel>().FastForwardToStage(3).empty());
    EXPECT_EQ(coins(), skipped);
}

// An operator's bundle under the adventure's node replaces its map from the next start on; a bad one is logged and
// the map stays.
TEST_F(AdventureGameTest, ABalanceBundleReplacesTheMap) {
    Play("chapter 16 \n wait 5");
    CloudSdkService& cloud = Resolve<CloudSdkService>();
    ASSERT_TRUE(cloud.SignIn()->CurrentUser());
    cloud.GrantOperator();
    const std::string id = Progress().AdventureId().Value();
    const std::string path = RealtimeDbKeys::GetAdventurePath(true, id, "Desktop");
    const Json index = ParseJson(Assets::Installed().Read("baked/bundles.json"), "baked/bundles.json");
    const auto entry = [&](const std::string& bundle, const std::string& hash) {
        return Serialize(AssetBundleDto{.Uri = std::string(AssetBundleDto::StorePrefix) + bundle,
                                        .Hash = hash,
                                        .Crc = index[bundle]["crc"].get<std::uint32_t>()});
    };
    cloud.Database()
        ->Set(path, entry("adventure_override_sample.json",
                          index["adventure_override_sample.json"]["hash"].get<std::string>()))
        .Forget();
    Step(5);
    Play("restart \n wait 5");
    EXPECT_EQ(Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig().RowCount(), 5);

    // A broken bundle: the replaced map stays in force.
    Resolve<CloudSdkService>().GrantOperator();
    Resolve<CloudSdkService>()
        .Database()
        ->Set(path, entry("offer_list_broken.json", index["offer_list_broken.json"]["hash"].get<std::string>()))
        .Forget();
    Step(5);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(), testing::HasSubstr("Failed to load AdventureOverride"));
    EXPECT_EQ(Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig().RowCount(), 5);

    // The next adventure follows its own node as soon as it begins, without a restart.
    const std::int64_t end = Resolve<IAdventureModel>().CurrentAdventure()->EndTimeTicks;
    const AdventureSettings* next =
        Resolve<IAdventureSchedule>().TryGetNextAdventure(DateTimeOffset::FromTicks(end + 1));
    ASSERT_NE(next, nullptr);
    const std::string nextId = next->Id;
    const int authoredRows = next->AdventureConfig().RowCount();
    ASSERT_NE(authoredRows, 5);
    Resolve<CloudSdkService>().GrantOperator();
    Resolve<CloudSdkService>()
        .Database()
        ->Set(
            RealtimeDbKeys::GetAdventurePath(true, nextId, "Desktop"),
            entry("adventure_override_sample.json", index["adventure_override_sample.json"]["hash"].get<std::string>()))
        .Forget();
    Step(5);
    Play("clock +12d \n wait 5");
    ASSERT_EQ(Progress().AdventureId().Value(), nextId);
    EXPECT_EQ(Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig().RowCount(), 5);
}

// The hero tile frees the adventure's hero; a player who owns it already moves on past the tile without a grant.
class AdventureHeroTest : public AdventureGameTest, public testing::WithParamInterface<bool> {};

TEST_P(AdventureHeroTest, TheHeroTileFreesTheHeroOrLetsAnOwnerPass) {
    const bool owned = GetParam();
    Play(owned ? "chapter 16 \n hero Barbarian 1 \n close-offer-popup" : "chapter 16");
    const std::string id = Progress().AdventureId().Value();
    Progress().UpdateProgress({55, 0}, 0, id, true);
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play(std::string("wait 1 \n tap tile55_0/button \n expect ") + (owned ? "Continue" : "Claim") +
         " \n tap claimHeroButton \n wait 2");
    EXPECT_EQ(Progress().GetCurrentTileId(), (AdventureTileId{55, 0}));
    EXPECT_TRUE(Progress().IsHeroSaved());
    EXPECT_TRUE(Resolve<IHeroFeatureModel>().Heroes().GetValue(HeroId::Barbarian)->IsUnlocked().Value());
}

INSTANTIATE_TEST_SUITE_P(OwnedOrNot, AdventureHeroTest, testing::Bool());

// While the adventure runs, its hero's tile in the overview says where it is won, and the hero panel's unlock button
// leads there. The adventure's other heroes stay without a banner.
TEST_F(AdventureGameTest, TheRunningAdventuresHeroIsOfferedOnItsTileAndPanel) {
    Play("chapter 16 \n tap heroesButton \n wait 1 \n swipe Warlock 0 -600 0.5 \n wait 1");
    ASSERT_EQ(Resolve<IAdventureModel>().CurrentAdventure()->Hero(), HeroId::Barbarian);
    const auto banner = [this](std::string_view hero) { return Find(hero)->Find("banner"); };
    EXPECT_TRUE(banner("Barbarian")->IsActive());
    EXPECT_EQ(banner("Barbarian")->Find("bannerText")->Require<Label>().Text(), "Unlock in an adventure");
    EXPECT_FALSE(banner("Warlock")->IsActive());

    Play("tap Barbarian \n tap Barbarian \n until hero_panel/unlockButton \n tap hero_panel/unlockButton \n wait 1");
    EXPECT_TRUE(Resolve<IPanelManagementService>().IsOpen<AdventurePanelView>());
}

// The hero panel shows the hero of the adventure that runs when it opens, not of the one that ran when it was made.
TEST_F(AdventureGameTest, TheHeroPanelFollowsTheAdventureOfEachOpening) {
    Play("chapter 16");
    const auto openHeroTile = [this] {
        const IAdventureConfig& map = Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig();
        const int row = map.GetHeroUnlockRow();
        const auto& tiles = map.TileRows()[static_cast<std::size_t>(row)].Tiles;
        const auto index = std::ranges::find_if(tiles,
                                                [](const AdventureTileSettings& tile) {
                                                    return tile.TileType == AdventureTileType::HeroUnlock;
                                                }) -
                           tiles.begin();
        Resolve<IAdventureMapOpenTileTriggerModel>().OpenTile({row, static_cast<int>(index)},
                                                              AdventureTileType::HeroUnlock, false);
        Step(30);
    };
    openHeroTile();
    Play("expect Barbarian \n key back \n clock +21d \n wait 3");
    ASSERT_EQ(Resolve<IAdventureModel>().CurrentAdventure()->Hero(), HeroId::Warlock);
    openHeroTile();
    Play("expect Warlock \n expect-no Barbarian");
}

// An adventure that ends while the first tour waits on its introduction: the panel names the next adventure's hero.
TEST_F(AdventureGameTest, TheIntroductionFollowsTheAdventureThatEndsBeneathIt) {
    OpenMap();
    Play("wait 5 \n expect Let's go \n expect Barbarian \n clock +21d \n wait 3");
    ASSERT_EQ(Resolve<IAdventureModel>().CurrentAdventure()->Hero(), HeroId::Warlock);
    Play("expect Let's go \n expect Warlock \n expect-no Barbarian");
}

// An adventure that ends with none after it leaves the open panel on the splash that says so, and the stage panel
// that stayed open answers its play button with a toast rather than a run.
TEST_F(AdventureGameTest, AnEndedAdventureShowsTheSplashAndRefusesPlay) {
    Play("chapter 16");
    Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 2 \n tap tile1_1/button \n until playButton");
    Progress().AdventureState().Set(AdventureStateType::Ended);
    const std::int64_t tickets = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::AdventureTicket).Value();
    Play("tap canEnterRoot/playButton \n expect No event is running \n wait 1 \n key back \n wait 1");
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::AdventureTicket).Value(), tickets);
    Progress().AdventureState().Set(AdventureStateType::NotAvailable);
    Play("wait 1 \n expect No adventure right now");
    EXPECT_TRUE(TakeErrors().empty());
}

// Past the end of an adventure the next one begins: progress cleared, tickets full, and the loot of the ended one in
// the inbox.
TEST_F(AdventureGameTest, TheNextAdventureStartsClearedWithFullTickets) {
    Play("chapter 16");
    IAdventurePersistence& progress = Progress();
    const std::string first = progress.AdventureId().Value();
    progress.UpdateProgress({1, 1}, 1, first, false);
    progress.AddCollectedLoot({0, 500});
    Play("currency AdventureTicket 1 \n restart +22d \n wait 2");
    EXPECT_NE(Progress().AdventureId().Value(), first);
    EXPECT_EQ(Progress().Progress().Count(), 1);
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::AdventureTicket).Value(), 5);

    // The ended adventure's loot waits in the inbox; the late pass doubles it, once.
    std::vector<LocalMessage> ended;
    for (const LocalMessage& message : Resolve<ILocalInboxPersistence>().Messages())
        if (message->MessageType == LocalMessageType::AdventureEnd)
            ended.push_back(message);
    ASSERT_EQ(ended.size(), 1u);
    const LocalMessage message = ended.front();
    ASSERT_TRUE(message->Items && message->Items->size() == 1);
    EXPECT_EQ(message->Items->front().Amount, 500);
    for (int purchase = 0; purchase < 2; ++purchase)
        Play("buy brackwold.adventure.late \n tap payButton \n wait 2");
    EXPECT_EQ(message->Items->front().Amount, 1000);
}

// The late pass bought from an ended adventure's message pays that loot once more, even when the game dies in the
// frames between the payment and the grant, and the store delivers the purchase again at the next launch: once.
TEST_F(AdventureGameTest, ALatePassPaysTheLootThroughACrashAtItsPayment) {
    Play("chapter 16");
    const AdventureSettings* adventure = Resolve<IAdventureModel>().CurrentAdventure();
    Progress().AddCollectedLoot(Resolve<ItemCatalog>().Currency(CurrencyType::Coins, 500));
    const TimeSpan toTheEnd =
        TimeSpan::FromTicks(adventure->EndTimeTicks - Resolve<IClock>().UtcNow().Ticks()) + TimeSpan::FromHours(1);
    Restart(toTheEnd);
    Play("wait 2");
    for (int tries = 0; tries < 3 && Find("popup"); ++tries)
        Play("tap popup/closeButton \n wait 1");
    const auto coins = [this] { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); };
    const std::int64_t before = coins();
    Play("tap inboxButton \n wait 2 \n tap Adventure \n until buyButton \n tap buyButton \n tap payButton \n crash \n"
         "wait 5");
    EXPECT_EQ(coins(), before + 500);
    Play("restart \n wait 3");
    EXPECT_EQ(coins(), before + 500);
}

} // namespace

} // namespace brackwold
