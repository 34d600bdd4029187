#include "base/files/temporary_folder.h"
#include "base/json/json.h"
#include "base/random/random.h"
#include "base/records/serialization.h"
#include "base/time/time_span.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/modes/arena/arena_events_config.h"
#include "game/modes/arena/arena_savegame.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"
#include "game/modes/arena/ui/arena_tower_views.h"
#include "game/modes/events/i_event_state.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/run/level/i_level_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/controls/reactive_button.h"
#include "tests/base/process/until_killed.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

constexpr std::int64_t Day = TimeSpan::TicksPerDay;

ArenaEventSettings Event(std::string id, std::int64_t start, std::int64_t end) {
    ArenaEventSettings event;
    event.Id = std::move(id);
    event.StartTimeTicks = start;
    event.EndTimeTicks = end;
    return event;
}

TEST(ArenaEventsConfigTest, PicksTheRunningOrNextArenaAndTheChapterFactors) {
    ArenaEventsConfig config;
    config.Events = {Event("early", 0, 10 * Day), Event("later", 30 * Day, 40 * Day),
                     Event("first", 20 * Day, 30 * Day), Event("twin", 20 * Day, 25 * Day)};
    struct Case {
        std::int64_t Now;
        const char* Expected;
    };
    // Of equal starts the first listed wins; an end equal to the time still counts; an ended arena never does.
    for (const Case& row : {Case{5 * Day, "early"}, Case{15 * Day, "first"}, Case{22 * Day, "first"},
                            Case{30 * Day - 1, "first"}, Case{30 * Day, "later"}, Case{40 * Day, nullptr}}) {
        const ArenaEventSettings* found = config.TryGetArenaSettings(row.Now);
        EXPECT_EQ(found ? found->Id : std::string("none"), row.Expected ? row.Expected : "none") << row.Now;
    }
    // An arena starting exactly now is not past yet.
    EXPECT_EQ(config.GetPastArenas(20 * Day).size(), 1u);
    EXPECT_EQ(config.GetPastArenas(20 * Day + 1).back()->Id, "twin");

    config.ChapterStatMultipliers = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}};
    EXPECT_EQ(config.GetChapterDifficulty(0).Health, 1);
    EXPECT_EQ(config.GetChapterDifficulty(1).Health, 1);
    EXPECT_EQ(config.GetChapterDifficulty(2).Health, 2);
    EXPECT_EQ(config.GetChapterDifficulty(99).Health, 3);

    // A forge offer belongs to the calendar day of its ticks, even a minute before midnight.
    const std::int64_t march = DateTimeOffset(2025, 3, 1).UtcTicks();
    config.Offers = {ForgeOfferData{.OfferDate = march + Day - 600'000'000, .WeaponId = WeaponId::Katana}};
    ASSERT_TRUE(config.TryGetOfferData(DateOnly(2025, 3, 1)).has_value());
    EXPECT_FALSE(config.TryGetOfferData(DateOnly(2025, 3, 2)).has_value());
}

class ArenaTest : public GameTest {
protected:
    /// Chapter 18 opens the arena; the backend's job points it at the bundle of the day.
    void AtTheArena() {
        Play("chapter 18");
        WaitForArena();
    }
    void WaitForArena() {
        WaitUntil([this] { return Model().CurrentArena() != nullptr; }, "the arena's bundle");
    }
    IArenaFeatureModel& Model() const { return Resolve<IArenaFeatureModel>(); }
    IArenaPersistence& Progress() const { return Resolve<IArenaPersistence>(); }
    const IEventState& State() const { return Model().EventState(); }
    IIapPackageModel& Offer(int id) const {
        for (IIapPackageModel* model : Resolve<IShopModel>().AllIaps())
            if (model->Definition().Id() == id)
                return *model;
        throw std::out_of_range("no such offer");
    }
    std::int64_t FeaturedTokens() const {
        return Resolve<ICollectionPersistence>()
            .GetWeapon(Model().CurrentArena()->FeaturedWeapon)
            .CardsAmount()
            .Value();
    }
    void ClearStages(int count) {
        for (int stage = Progress().Progress().Value() + 1; count > 0; ++stage, --count)
            Progress().UpdateProgress(Model().ArenaId(), stage);
    }
};

TEST_F(ArenaTest, AnArenaRunsFromTheBackendsBundleAndTheNextOneStartsTheTowerAgain) {
    AtTheArena();
    EXPECT_EQ(Model().State().Value(), ArenaStateType::Active);
    EXPECT_TRUE(State().IsUnlocked().Value());
    EXPECT_GT(State().SecondsLeft().Value(), 0);
    const std::string first = Model().ArenaId();
    EXPECT_TRUE(first.starts_with("arena-"));
    EXPECT_EQ(Model().CurrentArena()->StageCount(), 20);
    ClearStages(3);
    Progress().CollectedCurrentWeaponTokens().Set(40);

    Restart(TimeSpan::FromDays(5));
    WaitForArena();
    EXPECT_NE(Model().ArenaId(), first);
    EXPECT_EQ(Model().State().Value(), ArenaStateType::Active);
    EXPECT_EQ(Progress().Progress().Value(), 0);
    EXPECT_EQ(Progress().CollectedCurrentWeaponTokens().Value(), 0);
    EXPECT_EQ(Progress().LastFeaturedWeapon(), Model().CurrentArena()->FeaturedWeapon);
}

TEST_F(ArenaTest, AFinishedArenaReadsFinishedAtEveryLaunch) {
    AtTheArena();
    ClearStages(20);
    EXPECT_TRUE(Model().IsComplete().Value());
    Restart();
    WaitForArena();
    EXPECT_TRUE(Model().IsComplete().Value());
    EXPECT_TRUE(dynamic_cast<const IGamemodeEventState&>(Model()).IsFinishedOrCantPlay().Value());
}

TEST_F(ArenaTest, StagesAreClearedOneAfterAnotherForTheStoredArenaOnly) {
    AtTheArena();
    Progress().UpdateProgress("another", 1);
    EXPECT_EQ(Progress().Progress().Value(), 0);
    Progress().UpdateProgress(Model().ArenaId(), 1);
    EXPECT_EQ(Progress().Progress().Value(), 1);
    EXPECT_THROW(Progress().UpdateProgress(Model().ArenaId(), 1), std::logic_error);
    Progress().AddPurchasedIap(132);
    EXPECT_EQ(Progress().GetPurchasedAmount(132).Value(), 1);
    Progress().ClearProgress();
    EXPECT_EQ(Progress().Progress().Value(), 0);
    EXPECT_EQ(Progress().GetPurchasedAmount(132).Value(), 0);
    EXPECT_EQ(*Resolve<ArenaSavegame>().PurchasedIapIdToAmount.Find(132), 0);
}

TEST_F(ArenaTest, ABundleThatDoesNotLoadKeepsTheArenaAndItsState) {
    AtTheArena();
    const std::string id = Model().ArenaId();
    ClearStages(2);
    // Another event's bundle is no arena schedule: its strict loading fails.
    Play("schedule arena/events offer_road.json \n expect-error Failed to load ArenaEvents \n wait 1");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Model().ArenaId(), id);
    EXPECT_EQ(Model().State().Value(), ArenaStateType::Active);
    EXPECT_EQ(Progress().Progress().Value(), 2);
    // Without an entry the arena is left, but its id and progress stay for a bundle that lists it again.
    Play("schedule arena/events off \n wait 1");
    EXPECT_EQ(Model().State().Value(), ArenaStateType::NotAvailable);
    EXPECT_EQ(Model().CurrentArena(), nullptr);
    EXPECT_EQ(Model().ArenaId(), id);
    EXPECT_EQ(Progress().Progress().Value(), 2);
}

TEST_F(ArenaTest, AStageWhoseTimeRunsOutIsLostAndTheTowerSaysWhenItsArenaEndedMeanwhile) {
    AtTheArena();
    Play("tap eventHubButton \n tap arenaMode/goButton \n tap stage1/button \n tap playButton \n wait 3");
    ASSERT_EQ(Resolve<ILevelModel>().GameMode(), GameMode::Arena);
    Resolve<ILevelModel>().FastForwardSurvivalTime();
    Play("until GameOverPanel \n expect Time is up! \n expect You defeated 0 of the 60 enemies needed.");
    // The arena ends with none after it before the player is back: the tower opens on its way of saying so.
    Play("schedule arena/events off \n tap collectButton \n until noEventsGroup \n expect No arena right now");
    EXPECT_EQ(Progress().Progress().Value(), 0);
}

TEST_F(ArenaTest, TheTowerShowsNoFloorAboveItsArenasStages) {
    AtTheArena();
    Play("schedule arena/events arena_short_sample.json \n wait 1");
    ASSERT_EQ(Model().ArenaId(), "arena-short");
    ClearStages(2);
    Play("tap eventHubButton \n tap arenaMode/goButton \n until stage3 \n tap stage3/button \n until playButton");
    EXPECT_EQ(Find("stage4"), nullptr) << "the tower has 20 rows, the arena 3 stages";
}

TEST_F(ArenaTest, TheArrowBackShowsOnlyFarFromTheCurrentFloorAndPointsAtIt) {
    AtTheArena();
    ClearStages(12);
    Play("tap eventHubButton \n tap arenaMode/goButton \n until stage13 \n wait 1");
    ArenaTowerPanelView& tower = Resolve<ArenaTowerPanelView>();
    ReactiveButton& arrow = tower.ScrollDownButton();
    EXPECT_FALSE(arrow.GetNode().IsActive()) << "the tower opens on the current floor";
    // Down at the first floor, the current one is far above.
    tower.TowerScrollRect().SetNormalizedPosition(0);
    Play("wait 1");
    ASSERT_TRUE(arrow.GetNode().IsActive());
    EXPECT_TRUE(Find("scrollDownButton/icon")->Require<Image>().FlipsY()) << "the arrow points up";
    Play("tap scrollDownButton \n wait 1");
    EXPECT_FALSE(arrow.GetNode().IsActive());
}

// At its first floors the tower is shorter than a tall phone's screen: the sky above it takes the rest, and its ground
// meets the bottom edge; once the tower outgrows the screen the sky is gone.
TEST_F(ArenaTest, OnATallScreenTheTowersGroundMeetsItsBottomEdge) {
    Play("screen 1080x2400 100,60");
    AtTheArena();
    Play("tap eventHubButton \n tap arenaMode/goButton \n until stage1 \n wait 1");
    const ScrollView& window = Resolve<ArenaTowerPanelView>().TowerScrollRect();
    const Node& content = window.Content().GetNode();
    const Rect ground = Widget::Of(*content.Find("ground")).WorldRect();
    EXPECT_NEAR(ground.Min.Y, window.WorldRect().Min.Y, 1) << "the bottom edges, y rising upwards";
    EXPECT_GT(Widget::Of(*content.Find("sky")).Size().Y, 0);

    Play("key back \n wait 1");
    ClearStages(12);
    Play("tap eventHubButton \n tap arenaMode/goButton \n until stage13 \n wait 1");
    EXPECT_EQ(Widget::Of(*content.Find("sky")).Size().Y, 0);
}

// The tower covers the main screen and its counters: coins and gems won in a stage fly to what the tower shows, and
// to the main screen's counters again once it has closed.
TEST_F(ArenaTest, RewardsFlyToWhatTheTowerShows) {
    AtTheArena();
    const auto& targets = Resolve<IRewardTargetsService>();
    Play("tap eventHubButton \n tap arenaMode/goButton \n until stage1 \n wait 1");
    const Node& tower = Resolve<ArenaTowerPanelView>().GetNode();
    const auto inTower = [&tower](const Node* node) {
        for (; node; node = node->Parent())
            if (node == &tower)
                return true;
        return false;
    };
    for (const RewardTargetType type : {RewardTargetType::Coins, RewardTargetType::Gems}) {
        const Node* target = targets.GetTarget(type);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->IsActive() && inTower(target)) << static_cast<int>(type);
    }
    Play("key back \n wait 1 \n key back \n wait 1 \n until playButton");
    for (const RewardTargetType type : {RewardTargetType::Coins, RewardTargetType::Gems})
        EXPECT_TRUE(targets.GetTarget(type)->IsActive()) << static_cast<int>(type);
}

TEST_F(ArenaTest, ThePiggyBankFillsByItsMultiplierAndKeepsWhatOverfilledIt) {
    AtTheArena();
    IArenaPiggyBankModel& bank = Resolve<IArenaPiggyBankModel>();
    const ItemDto small{531, 1};
    ReactiveProperty<std::int64_t>& collected = Progress().CollectedCurrentWeaponTokens();
    struct Case {
        std::int64_t Collected;
        int Current;
        std::int64_t Left;
    };
    // Multiplier 1.5, capacity 100: the bank can be bought from 50, and takes 66 tokens when full.
    for (const Case& row : {Case{0, 0, 0}, Case{10, 15, 0}, Case{70, 100, 4}}) {
        collected.Set(row.Collected);
        const ArenaPiggyBankState state = bank.GetSettings(small);
        EXPECT_EQ(state.CurrentAmount, row.Current) << row.Collected;
        EXPECT_EQ(state.PurchaseThreshold, 50);
        EXPECT_EQ(state.WeaponId, Model().CurrentArena()->FeaturedWeapon);
        bank.Consume(small);
        EXPECT_EQ(collected.Value(), row.Left) << row.Collected;
    }
    EXPECT_THROW(bank.GetSettings({0, 1}), std::out_of_range);
}

TEST_F(ArenaTest, ASaveThatFailsAnywhereLeavesTheOldProgressOrTheNew) {
    AtTheArena();
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        Resolve<ISavegameService>().Save();
        const int before = Progress().Progress().Value();
        ClearStages(1);
        Phone().Files.FailOperation(operation);
        Resolve<ISavegameService>().Save();
        const bool hasFailed = Phone().Files.HasFailed();
        Phone().Files.StopFailing();
        // Saving that fails is told as a warning; the launch after it must be whole.
        Play("crash");
        WaitForArena();
        const int after = Progress().Progress().Value();
        EXPECT_TRUE(after == before + 1 || (hasFailed && after == before)) << before << " then " << after;
        if (!hasFailed)
            break;
    }
}

TEST_F(ArenaTest, ThePiggyBankIsSoldFromTheTowerOnceHalfFullAndPaysItsTokensOnce) {
    AtTheArena();
    IIapPackageModel& small = Offer(132);
    IIapPackageModel& golden = Offer(133);
    Progress().CollectedCurrentWeaponTokens().Set(20);
    EXPECT_FALSE(small.AvailableForPurchase().Value()) << "no stage of this arena cleared yet";
    ClearStages(1);
    ASSERT_TRUE(small.AvailableForPurchase().Value());
    EXPECT_FALSE(golden.AvailableForPurchase().Value());
    EXPECT_EQ(small.LocalizedName().find("{0}"), std::string::npos) << "named by the featured weapon";

    // 20 tokens make 30 in the bank, below the half of its 100: the popup shows it but will not sell it yet.
    Play("tap eventHubButton \n tap arenaMode/goButton \n until stage2 \n expect Max: 100 \n tap progressView/button "
         "\n until buyOfferButton \n expect Fill it to 50 to break it open.");
    EXPECT_FALSE(Find("buyOfferButton")->Get<ReactiveButton>()->Interactable());
    Play("tap closeButton \n until-gone buyOfferButton");

    // 70 tokens overfill it: it pays its 100, and the 4 tokens beyond what filled it stay for the golden bank.
    Progress().CollectedCurrentWeaponTokens().Set(70);
    const std::int64_t before = FeaturedTokens();
    Play("tap progressView/button \n until buyOfferButton \n expect-no Fill it to \n tap buyOfferButton \n tap "
         "payButton "
         "\n until-gone buyOfferButton \n wait 2");
    EXPECT_EQ(FeaturedTokens(), before + 100);
    EXPECT_EQ(Progress().CollectedCurrentWeaponTokens().Value(), 4);
    EXPECT_EQ(Progress().GetPurchasedAmount(132).Value(), 1);
    EXPECT_FALSE(small.AvailableForPurchase().Value());
    EXPECT_TRUE(golden.AvailableForPurchase().Value());

    Restart();
    WaitForArena();
    Wait(2);
    EXPECT_EQ(FeaturedTokens(), before + 100) << "paid once";
    EXPECT_FALSE(Offer(132).AvailableForPurchase().Value());
    EXPECT_TRUE(Offer(133).AvailableForPurchase().Value());
    // The next arena sells the small bank again.
    Restart(TimeSpan::FromDays(5));
    WaitForArena();
    ClearStages(1);
    EXPECT_TRUE(Offer(132).AvailableForPurchase().Value());
    EXPECT_FALSE(Offer(133).AvailableForPurchase().Value());
}

// The store's payment for a bank comes after the arena has ended, a new one running: it pays the bank as its arena
// left it, in that arena's weapon, once, and the new arena's bank starts empty.
TEST_F(ArenaTest, APiggyBankPaidAfterItsArenaEndedPaysThatArenasBankOnce) {
    AtTheArena();
    ClearStages(1);
    Progress().CollectedCurrentWeaponTokens().Set(70);
    const std::string arena = Model().ArenaId();
    const WeaponId featured = Model().CurrentArena()->FeaturedWeapon;
    const auto cards = [&] { return Resolve<ICollectionPersistence>().GetWeapon(featured).CardsAmount().Value(); };
    const std::int64_t before = cards();
    Play("store deferred \n tap eventHubButton \n tap arenaMode/goButton \n until stage2 \n tap progressView/button \n"
         "until buyOfferButton \n tap buyOfferButton \n wait 2");
    EXPECT_EQ(cards(), before);
    Restart(TimeSpan::FromDays(5));
    WaitForArena();
    ASSERT_NE(Model().ArenaId(), arena);
    ASSERT_NE(Model().CurrentArena()->FeaturedWeapon, featured);
    Play("store settle \n wait 3");
    EXPECT_EQ(cards(), before + 100) << "the ended arena's bank, in its weapon";
    EXPECT_EQ(Progress().CollectedCurrentWeaponTokens().Value(), 0);
    Restart();
    WaitForArena();
    Wait(2);
    EXPECT_EQ(cards(), before + 100) << "paid once";
    ClearStages(1);
    EXPECT_TRUE(Offer(132).AvailableForPurchase().Value()) << "the new arena sells its own bank";
}

class ArenaOnDiskTest : private TemporaryFolder, public GameTest {
protected:
    ArenaOnDiskTest() : GameTest({.DataPath = Path()}) {
        WaitUntil([this] { return !Resolve<ISceneManagementService>().Loading(); }, "the scene");
        Step(5);
    }

    /// A copy of this process adds tokens and saves until it is killed. Gives the last count whose save it finished.
    int SaveUntilKilled(int microseconds) {
        return LastReportBeforeKill(
            [this](const std::function<void(int)>& report) {
                ReactiveProperty<std::int64_t>& tokens = Resolve<IArenaPersistence>().CollectedCurrentWeaponTokens();
                for (;;) {
                    tokens.Set(tokens.Value() + 1);
                    Resolve<ISavegameService>().Save();
                    report(static_cast<int>(tokens.Value()));
                }
            },
            microseconds);
    }
};

TEST_F(ArenaOnDiskTest, KillingTheWriterLeavesTheOldTokensOrTheNew) {
    Random random(7);
    for (int round = 0; round < 10; ++round) {
        const int saved = SaveUntilKilled(random.Next(0, 200'000));
        for (const char* path : {SavegameConstants::SavegameFilePath, SavegameConstants::SavegameBackupPath}) {
            const LoadSavegameEvent loaded = Resolve<ISavegameService>().Load(*Files().Read(path));
            ASSERT_TRUE(loaded.IsSuccess()) << loaded.ErrorMessage;
            const int found = ToJson(*loaded.Savegame)["Data"]["Arena"]["CollectedCurrentWeaponTokens"];
            EXPECT_TRUE(found == saved || found == saved + 1) << found << " after " << saved;
        }
    }
}

} // namespace
} // namespace brackwold
