#include "game/economy/i_currencies_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/modes/arena/arena_events_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/run/level/i_level_model.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

#include <string>
#include <utility>

namespace brackwold {
namespace {

/// The arena played to its end and past it, through restarts, on both services: a floor won pays its tokens of the
/// featured weapon once, stays won across a restart, and the next arena starts its tower and its tokens afresh without
/// taking back what was paid.
template <class Base>
class ArenaToItsEnd : public Base {
protected:
    using Base::Base;

    IArenaFeatureModel& Model() const { return this->template Resolve<IArenaFeatureModel>(); }
    IArenaPersistence& Progress() const { return this->template Resolve<IArenaPersistence>(); }
    std::int64_t Cards(WeaponId weapon) const {
        return this->template Resolve<ICollectionPersistence>().GetWeapon(weapon).CardsAmount().Value();
    }
    std::int64_t Coins() const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value();
    }

    void PlayToItsEndAndPast(int roundsAway = 0) {
        this->Play("chapter 18 \n wait 2");
        this->Await([&] { return Model().CurrentArena() != nullptr; }, "the arena's bundle");
        const std::string arena = Model().ArenaId();
        const WeaponId featured = Model().CurrentArena()->FeaturedWeapon;
        const std::int64_t cards = Cards(featured);
        const std::int64_t coins = Coins();
        this->Play("tap eventHubButton \n tap arenaMode/goButton \n tap stage1/button \n tap playButton \n wait 3");
        ASSERT_EQ(this->template Resolve<ILevelModel>().GameMode(), GameMode::Arena);
        this->Play("win \n until openChestButton 20 \n tap openChestButton \n wait 6 \n tap collectButton \n until "
                   "stage2 20 \n"
                   "wait 1");
        EXPECT_EQ(Progress().Progress().Value(), 1);
        const std::int64_t paid = Cards(featured) - cards;
        EXPECT_GT(paid, 0);
        EXPECT_EQ(Progress().CollectedCurrentWeaponTokens().Value(), paid);
        const std::int64_t coinsPaid = Coins() - coins;

        this->Restart();
        this->Await([&] { return Model().CurrentArena() != nullptr; }, "the arena after a restart");
        EXPECT_EQ(Model().ArenaId(), arena);
        EXPECT_EQ(Progress().Progress().Value(), 1);
        EXPECT_EQ(Cards(featured) - cards, paid);
        EXPECT_EQ(Coins() - coins, coinsPaid);

        // Arenas last four days.
        this->ComeBackAfter(5 + 4 * roundsAway);
        this->Await([&] { return Model().CurrentArena() != nullptr && Model().ArenaId() != arena; }, "the next arena");
        EXPECT_EQ(Progress().Progress().Value(), 0);
        EXPECT_EQ(Progress().CollectedCurrentWeaponTokens().Value(), 0);
        EXPECT_EQ(Cards(featured) - cards, paid) << "the ended arena's tokens were taken back or paid again";
        this->Restart();
        this->Await([&] { return Model().CurrentArena() != nullptr; }, "the next arena after a restart");
        EXPECT_EQ(Cards(featured) - cards, paid);
    }
};

class ArenaToItsEndTest : public OnTheGamesOwnService<ArenaToItsEnd> {};

TEST_F(ArenaToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class ArenaToItsEndOnAServerTest : public OnASharedServer<ArenaToItsEnd> {
protected:
    explicit ArenaToItsEndOnAServerTest(std::string database = {})
        : OnASharedServer({.Name = "arena-end", .ServesBundles = true, .Database = std::move(database)}) {}
};

TEST_F(ArenaToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

// Played on a date, then missed for one and for two whole rounds.
BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(Arena);

// The arenas' own bundles hold seven of them: each date is the last day of the last arena but one of its bundle, so
// that the bundle in force on the return no longer lists the played arena.
constexpr AwayRounds AtTheArenasBundleEdge[] = {
    {"2029-01-24T12:00", 1}, {"2029-01-24T12:00", 2}, {"2035-07-04T12:00", 1},
    {"2035-07-04T12:00", 2}, {"2045-03-01T12:00", 1}, {"2045-03-01T12:00", 2},
};
constexpr AwayRounds AtTheArenasBundleEdgeOnAServer[] = {
    AtTheArenasBundleEdge[0],
    AtTheArenasBundleEdge[1],
    AtTheArenasBundleEdge[2],
    AtTheArenasBundleEdge[3],
    AtTheArenasBundleEdge[4],
    AtTheArenasBundleEdge[5],
    {"2035-07-04T12:00", 1, StoreKind::Postgres},
    {"2035-07-04T12:00", 2, StoreKind::Postgres},
};
INSTANTIATE_TEST_SUITE_P(BundleEdge, ArenaAwayTest, testing::ValuesIn(AtTheArenasBundleEdge), AwayTestName);
INSTANTIATE_TEST_SUITE_P(BundleEdge, ArenaAwayOnAServerTest, testing::ValuesIn(AtTheArenasBundleEdgeOnAServer),
                         AwayTestName);

} // namespace
} // namespace brackwold
