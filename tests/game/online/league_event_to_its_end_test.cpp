#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "tests/backend/support/test_stores.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

#include <optional>
#include <string>

namespace brackwold {
namespace {

/// The week's league event played and left past its end, through restarts, on both services and on both of the
/// shared server's stores: the medals that its experience buys are paid once, the one claimed on its panel and those
/// that its end collects, and a later launch collects nothing again. The new week's tickets are the day's refill, up to
/// the most it fills, and on top of it the tickets of the medals that the end collected, as those are paid past it.
template <class Base>
class LeagueEventToItsEnd : public Base {
protected:
    using Base::Base;

    ITimeLimitedEventPersistence& Event() const { return this->template Resolve<ITimeLimitedEventPersistence>(); }
    int Collected(int event) const { return Event().EventsRewardsCollected().GetValueOrDefault(event); }
    std::int64_t Tickets() const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::DungeonEventTicket).Value();
    }

    void PlayToItsEndAndPast(int roundsAway = 0) {
        this->Play("chapter 6 \n wait 2");
        this->Await([&] { return this->template Resolve<ITimeLimitedEventModel>().IsActive().Value(); },
                    "the week's event");
        this->Play(
            "tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n"
            "until-gone welcomeView \n tap playButton \n wait 3 \n strength 10 \n autoplay 150 \n die \n"
            "tap Give up \n tap Continue \n until claimButton 30 \n tap claimButton \n until received_panel \n"
            "tap received_panel/closeButton \n wait 1");
        const int event = Event().EventID().Value();
        ASSERT_EQ(Event().RewardsClaimed().Value(), 1);
        // What the event's experience buys by its medals' costs.
        const auto& rewards = this->template Resolve<ITimeLimitedEventRewardsModel>();
        std::int64_t left = rewards.EventXp().Value();
        int affordable = 0;
        std::int64_t medalTickets = 0;
        const ItemCatalog& catalog = this->template Resolve<ItemCatalog>();
        for (const auto& [tier, reward] : rewards.Rewards()) {
            if (left < reward.Cost.Amount)
                break;
            left -= reward.Cost.Amount;
            if (++affordable > 1)
                for (const ItemDto& item : reward.Items)
                    if (catalog.GetItem(item.Id).Item.Is(CurrencyType::DungeonEventTicket))
                        medalTickets += item.Amount;
        }
        ASSERT_GT(affordable, 1) << "the run bought one medal alone";
        ASSERT_GT(medalTickets, 0) << "the end collects no medal that pays tickets";
        const std::int64_t most = this->template Resolve<IRefillableCurrencyModelPool>()
                                      .Models()
                                      .GetValue(CurrencyType::DungeonEventTicket)
                                      ->MaxAmount()
                                      .Value();
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Event().RewardsClaimed().Value(), 1);

        this->ComeBackAfter(7 * (1 + roundsAway));
        this->Await([&] { return Event().EventID().Value() != event; }, "the next week's event");
        EXPECT_EQ(Collected(event), affordable);
        EXPECT_EQ(Tickets(), most + medalTickets);
        const std::int64_t gems =
            this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
        this->Restart();
        this->Play("wait 3");
        EXPECT_EQ(Collected(event), affordable);
        EXPECT_EQ(this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(), gems);
        EXPECT_EQ(this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::EventXp).Value(), 0);
        EXPECT_EQ(Tickets(), most + medalTickets) << "a launch in the same week pays no tickets again";
    }
};

class LeagueEventToItsEndTest : public OnTheGamesOwnService<LeagueEventToItsEnd> {};

TEST_F(LeagueEventToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class LeagueEventToItsEndOnAServerTest : public OnASharedServer<LeagueEventToItsEnd> {
protected:
    LeagueEventToItsEndOnAServerTest() : OnASharedServer({.Name = "league-event-end", .RunsLeagueEvents = true}) {}
};

TEST_F(LeagueEventToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

// Played on a date, then missed for one and for two whole rounds.
BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(LeagueEvent);

class LeagueEventToItsEndOnPostgresTest : protected ClusterDatabase, public OnASharedServer<LeagueEventToItsEnd> {
protected:
    LeagueEventToItsEndOnPostgresTest()
        : OnASharedServer({.Name = "league-event-end-postgres", .RunsLeagueEvents = true, .Database = Connection()}) {}
};

TEST_F(LeagueEventToItsEndOnPostgresTest, OnASharedServersDatabase) {
    if (!HasDatabase())
        GTEST_SKIP() << "no PostgreSQL cluster in this run";
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

} // namespace
} // namespace brackwold
