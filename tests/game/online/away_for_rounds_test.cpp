#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/json/json.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/steps/schedule_steps.h"
#include "tests/backend/support/test_stores.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/later_bundle.h"
#include "tests/game/online/on_both_services.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The boss event: the played event's result is settled once from what was played, whatever bundle is in force:
/// first place of ten, so the first league's top reward in the inbox and a promotion.
template <class Base>
class BossEventAway : public Base, public testing::WithParamInterface<AwayRounds> {
protected:
    using Base::Base;

    int Rewards() const {
        int found = 0;
        for (const LocalMessage& message : this->template Resolve<ILocalInboxPersistence>().Messages().Items())
            found += message->Header == "local_inbox_boss_event_collect_header" ? 1 : 0;
        return found;
    }
    IBossEventFeaturePersistence& Persistence() const { return this->template Resolve<IBossEventFeaturePersistence>(); }

    /// Past the played event's last day and the whole three-day rounds after it.
    int DaysAway() const { return 1 + 3 * GetParam().Rounds; }

    /// Plays the event of the day to a best score on its board; its id.
    std::string PlayTheEvent() {
        this->Play("chapter 21 \n give Heroes/Knight 1 \n wait 4");
        this->template Resolve<IPanelManagementService>().template Open<BossEventPanelView>();
        this->Play("wait 2");
        const std::string id = this->template Resolve<IBossEventFeatureModel>().CurrentId().Value();
        EXPECT_FALSE(id.empty());
        this->Await(
            [&] {
                const BossEventSavegame* record = Persistence().TryGetSavegame(id);
                return record && !record->GroupId.empty();
            },
            "the event's group");
        this->Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n until pauseButton \n strength 30 \n"
                   "autoplay 125 \n until collectButton 20 \n expect New best \n tap collectButton \n"
                   "until playButton 20");
        this->Await([&] { return Persistence().TryGetSavegame(id)->ScoreSynced; }, "the score on the board");
        this->Play("tap closeButton \n wait 1");
        return id;
    }

    /// The panel, as the hub's Go opens it, settles the ended event and shows its result, once.
    void ExpectItSettledOnce() {
        this->Await([&] { return Persistence().CanCollectReward().Value(); }, "the ended event's result");
        this->template Resolve<IPanelManagementService>().template Open<BossEventPanelView>();
        this->Play("until rankingButton 20 \n expect Promoted \n tap continueButton \n until playButton");
        EXPECT_EQ(Rewards(), 1);
        EXPECT_EQ(Persistence().CurrentLeague().Value(), 2);
        // Not again on a second opening, nor after a restart, nor a day later.
        this->Play("tap closeButton \n wait 1");
        this->template Resolve<IPanelManagementService>().template Open<BossEventPanelView>();
        this->Play("until playButton \n wait 1");
        EXPECT_EQ(this->Find("rankingButton"), nullptr);
        EXPECT_EQ(Rewards(), 1);
        this->Restart();
        this->Play("wait 3");
        EXPECT_FALSE(Persistence().CanCollectReward().Value());
        this->ComeBackAfter(1);
        EXPECT_EQ(Rewards(), 1);
        EXPECT_EQ(Persistence().CurrentLeague().Value(), 2);
    }

    /// A copy of a bundle whose first league's first place, 150 gems and 6,000 coins, pays these instead, kept on the
    /// device under its hash as the game keeps each bundle that it loads; its entry.
    AssetBundleDto CacheWithFirstPlace(Json bundle, std::string_view rewards) {
        bundle["DefaultRewards"]["RewardsPerLeague"][0]["Tiers"][0]["Rewards"] = Json::parse(rewards);
        return CacheALaterBundle(*this, bundle, "bundles/boss_event_later.json");
    }

    void PlayThenComeBack() {
        PlayTheEvent();
        this->ComeBackAfter(DaysAway());
        ExpectItSettledOnce();
    }
};

class BossEventAwayTest : public OnTheGamesOwnService<BossEventAway> {};

TEST_P(BossEventAwayTest, SettlesThePlayedEventOnce) {
    StartOn(GetParam().Date);
    PlayThenComeBack();
}

INSTANTIATE_TEST_SUITE_P(Dates, BossEventAwayTest, testing::ValuesIn(AwayCases), AwayTestName);

/// A record archived by a version that kept no settings takes them from the schedule while it still lists the event.
class BossEventRecordFromBeforeTest : public BossEventAwayTest {};

TEST_P(BossEventRecordFromBeforeTest, SettlesThePlayedEventOnce) {
    StartOn(GetParam().Date);
    const std::string id = PlayTheEvent();
    ComeBackAfter(1);
    ASSERT_EQ(Persistence().PreviousId(), id);
    Persistence().TryGetSavegame(id)->PlayedSettings.reset();
    Restart();
    ComeBackAfter(DaysAway() - 1);
    ExpectItSettledOnce();
}

INSTANTIATE_TEST_SUITE_P(Dates, BossEventRecordFromBeforeTest, testing::Values(AwayCases[2]), AwayTestName);

/// Such a record whose event the schedule in force no longer lists takes them from the bundle that the device loaded
/// while the event ran, which it keeps under that bundle's hash.
class BossEventRecordFromBeforeOutOfTheBundleTest : public BossEventAwayTest {};

TEST_P(BossEventRecordFromBeforeOutOfTheBundleTest, SettlesThePlayedEventOnce) {
    StartOn(GetParam().Date);
    const std::string id = PlayTheEvent();
    ComeBackAfter(DaysAway());
    ASSERT_EQ(Persistence().PreviousId(), id);
    ASSERT_EQ(Resolve<IBossEventConfig>().GetConfigForEvent(id), nullptr) << "the schedule in force lists the event";
    Persistence().TryGetSavegame(id)->PlayedSettings.reset();
    Restart();
    Play("wait 3");
    ExpectItSettledOnce();
}

INSTANTIATE_TEST_SUITE_P(Dates, BossEventRecordFromBeforeOutOfTheBundleTest, testing::ValuesIn(AwayCases),
                         AwayTestName);

/// An operator's later bundle that still lists the event, as the one finished before its own, with another table: the
/// first place that the event was played for pays 1,507 gems and 60,007 coins there.
class BossEventBesideALaterBundleTest : public BossEventAwayTest {
protected:
    AssetBundleDto CacheALaterBundle(const std::string& id) {
        const std::vector<std::string> cached =
            Resolve<ScheduleBundleLoader>().CachedHolding(fmt::format("\"{}\"", id));
        EXPECT_EQ(cached.size(), 1u) << "the bundle the event was played under";
        Json later = ParseJson(cached.front(), "bundle");
        Json& events = later.at("Events");
        while (!events.empty() && events.front().at("Id") != id)
            events.erase(events.begin());
        return CacheWithFirstPlace(std::move(later), "[[29, 1507], [0, 60007]]");
    }

    using GemsAndCoins = std::pair<std::int64_t, std::int64_t>;
    /// What the settled event's message pays.
    GemsAndCoins Paid() const {
        GemsAndCoins paid;
        for (const LocalMessage& message : Resolve<ILocalInboxPersistence>().Messages().Items())
            if (message->Header == "local_inbox_boss_event_collect_header" && message->Items)
                for (const MsgItemDto& item : *message->Items) {
                    if (item.Id == 29)
                        paid.first += item.Amount;
                    else if (item.Id == 0)
                        paid.second += item.Amount;
                }
        return paid;
    }
};

/// A record archived before the settings were kept is settled from the bundle it was played under, not from the later
/// one beside it in the cache.
TEST_P(BossEventBesideALaterBundleTest, ARecordFromBeforeIsPaidTheTableItWasPlayedFor) {
    StartOn(GetParam().Date);
    const std::string id = PlayTheEvent();
    ComeBackAfter(DaysAway());
    Persistence().TryGetSavegame(id)->PlayedSettings.reset();
    CacheALaterBundle(id);
    Restart();
    Play("wait 3");
    ExpectItSettledOnce();
    EXPECT_EQ(Paid(), GemsAndCoins(150, 6000));
}

/// Nor from the later one in force: that is one more bundle that lists the event, and not the one that ran it.
TEST_P(BossEventBesideALaterBundleTest, ARecordFromBeforeIsPaidItsTableWhileTheLaterIsInForce) {
    StartOn(GetParam().Date);
    const std::string id = PlayTheEvent();
    ComeBackAfter(DaysAway());
    Persistence().TryGetSavegame(id)->PlayedSettings.reset();
    WriteScheduleEntry(*this, "bossDungeon", CacheALaterBundle(id));
    Restart();
    Play("wait 3");
    ASSERT_NE(Resolve<IBossEventConfig>().GetConfigForEvent(id), nullptr) << "the later bundle is in force";
    ExpectItSettledOnce();
    EXPECT_EQ(Paid(), GemsAndCoins(150, 6000));
}

/// The later bundle in force while the event is still the current one, as it comes at the event's end before the game
/// has the server's time past it, does not replace what the current record keeps.
TEST_P(BossEventBesideALaterBundleTest, ALaterBundleThatComesBeforeTheEventMovesOnKeepsItsTable) {
    StartOn(GetParam().Date);
    const std::string id = PlayTheEvent();
    WriteScheduleEntry(*this, "bossDungeon", CacheALaterBundle(id));
    Play("wait 3");
    ASSERT_EQ(Resolve<IBossEventFeatureModel>().CurrentId().Value(), id);
    ASSERT_NE(Resolve<IBossEventConfig>().GetConfigForEvent(id), nullptr) << "the later bundle is in force";
    ComeBackAfter(DaysAway());
    ExpectItSettledOnce();
    EXPECT_EQ(Paid(), GemsAndCoins(150, 6000));
}

INSTANTIATE_TEST_SUITE_P(Dates, BossEventBesideALaterBundleTest, testing::Values(AwayCases[0]), AwayTestName);

/// Where no bundle on the device lists the event any more, or two that each list it among their own differ, what it was
/// played for is not known: it is settled once, empty, as an event out of the schedule is, and the game says why.
class BossEventRecordFromBeforeWithAnUnknownTableTest : public BossEventAwayTest {
protected:
    void ExpectItSettledOnceEmpty(bool twoDiffer) {
        StartOn(GetParam().Date);
        const std::string id = PlayTheEvent();
        ComeBackAfter(DaysAway());
        Persistence().TryGetSavegame(id)->PlayedSettings.reset();
        for (const std::string& path : Files().List(ScheduleBundleLoader::CacheFolder)) {
            const std::optional<std::string> bytes = Files().Read(path);
            if (!bytes || bytes->find(fmt::format("\"{}\"", id)) == std::string::npos)
                continue;
            if (!twoDiffer) {
                Files().Delete(path);
                continue;
            }
            // The same days once more, as an operator who changes the rule mid-way makes them, with another table.
            CacheWithFirstPlace(ParseJson(*bytes, "bundle"), "[[29, 1507]]");
        }
        Restart();
        Play("wait 3");
        EXPECT_FALSE(Persistence().TryGetSavegame(id)->PlayedSettings);
        Resolve<IPanelManagementService>().Open<BossEventPanelView>();
        Play("wait 5");
        EXPECT_EQ(Find("rankingButton"), nullptr);
        EXPECT_FALSE(Persistence().CanCollectReward().Value());
        EXPECT_EQ(Rewards(), 0);
        EXPECT_EQ(Persistence().CurrentLeague().Value(), 1);
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(id)));
    }
};

TEST_P(BossEventRecordFromBeforeWithAnUnknownTableTest, WhereNoBundleListsIt) {
    ExpectItSettledOnceEmpty(false);
}

TEST_P(BossEventRecordFromBeforeWithAnUnknownTableTest, WhereTwoThatMayHaveRunItDiffer) {
    ExpectItSettledOnceEmpty(true);
}

INSTANTIATE_TEST_SUITE_P(Dates, BossEventRecordFromBeforeWithAnUnknownTableTest, testing::Values(AwayCases[0]),
                         AwayTestName);

/// The same on a shared server that makes the bundles, on each of its stores, whose clock stands at the date as the
/// device's.
class BossEventAwayOnAServerTest : protected AwayDatabase, public OnASharedServer<BossEventAway> {
protected:
    BossEventAwayOnAServerTest()
        : AwayDatabase(GetParam()),
          OnASharedServer({.Name = "boss-event-away",
                           .ServesBundles = true,
                           .Database = Connection(),
                           .GameSecondsPerWallSecond = 10}) {}

    void SetUp() override {
        if (IsMissing())
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    }
};

TEST_P(BossEventAwayOnAServerTest, SettlesThePlayedEventOnce) {
    StartOn(GetParam().Date);
    PlayThenComeBack();
}

INSTANTIATE_TEST_SUITE_P(Dates, BossEventAwayOnAServerTest, testing::ValuesIn(AwayServerCases), AwayTestName);
INSTANTIATE_TEST_SUITE_P(LastDate, BossEventAwayOnAServerTest,
                         testing::Values(AwayRounds{"2045-02-20T03:00", 2, StoreKind::Postgres}), AwayTestName);

} // namespace
} // namespace brackwold
