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
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// The device's zone, and whether the game is left open over the week's end or launched again after it.
struct WeeksEnd {
    const char* Zone;
    bool IsLeftOpen;
};

constexpr WeeksEnd WeeksEndCases[] = {
    {"+00:00", true},  {"-05:00", true},  {"-08:00", true},  {"+09:00", true},
    {"+00:00", false}, {"-05:00", false}, {"-08:00", false}, {"+09:00", false},
};

void PrintTo(const WeeksEnd& end, std::ostream* out) {
    *out << "at " << end.Zone << (end.IsLeftOpen ? ", left open" : ", launched again");
}

std::string WeeksEndName(const testing::TestParamInfo<WeeksEnd>& info) {
    const std::string_view zone = info.param.Zone;
    const std::string hours = fmt::format("{}{}", zone.substr(1, 2), zone.substr(4, 2));
    return fmt::format("{}At{}", info.param.IsLeftOpen ? "LeftOpen" : "LaunchedAgain",
                       hours == "0000" ? "Utc" : fmt::format("{}{}", zone[0] == '-' ? "Minus" : "Plus", hours));
}

/// The week's league event played and left past its end, through restarts or with the game left open, on both services
/// and on both of the shared server's stores: the medals that its experience buys are paid once, the one claimed on its
/// panel and those that its end collects, and a later launch collects nothing again. The new week's tickets are the
/// day's refill, up to the most it fills, and on top of it the tickets of the medals that the end collected, as those
/// are paid past it.
template <class Base>
class LeagueEventToItsEnd : public Base {
protected:
    using Base::Base;

    ITimeLimitedEventPersistence& Event() const { return this->template Resolve<ITimeLimitedEventPersistence>(); }
    int Collected(int event) const { return Event().EventsRewardsCollected().GetValueOrDefault(event); }
    std::int64_t Tickets() const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::DungeonEventTicket).Value();
    }

    /// What the week's end owes, as the run played by PlayTheWeek leaves it.
    struct Owed {
        int Event = 0;
        int Medals = 0;
        std::int64_t Tickets = 0;
    };

    /// One run in the week's event, with its first medal claimed on the panel and one ticket left of the day's.
    Owed PlayTheWeek() {
        this->Play("chapter 6 \n wait 2");
        this->Await([&] { return this->template Resolve<ITimeLimitedEventModel>().IsActive().Value(); },
                    "the week's event");
        this->Play(
            "tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n"
            "until-gone welcomeView \n tap playButton \n wait 3 \n strength 10 \n autoplay 150 \n die \n"
            "tap Give up \n tap Continue \n until claimButton 30 \n tap claimButton \n until received_panel \n"
            "tap received_panel/closeButton \n wait 1");
        Owed owed{.Event = Event().EventID().Value()};
        EXPECT_EQ(Event().RewardsClaimed().Value(), 1);
        // What the event's experience buys by its medals' costs.
        const auto& rewards = this->template Resolve<ITimeLimitedEventRewardsModel>();
        std::int64_t left = rewards.EventXp().Value();
        std::int64_t medalTickets = 0;
        const ItemCatalog& catalog = this->template Resolve<ItemCatalog>();
        for (const auto& [tier, reward] : rewards.Rewards()) {
            if (left < reward.Cost.Amount)
                break;
            left -= reward.Cost.Amount;
            if (++owed.Medals > 1)
                for (const ItemDto& item : reward.Items)
                    if (catalog.GetItem(item.Id).Item.Is(CurrencyType::DungeonEventTicket))
                        medalTickets += item.Amount;
        }
        EXPECT_GT(owed.Medals, 1) << "the run bought one medal alone";
        EXPECT_GT(medalTickets, 0) << "the end collects no medal that pays tickets";
        EXPECT_LT(Tickets(), Most()) << "the day's refill would add nothing";
        owed.Tickets = Most() + medalTickets;
        return owed;
    }

    std::int64_t Most() const {
        return this->template Resolve<IRefillableCurrencyModelPool>()
            .Models()
            .GetValue(CurrencyType::DungeonEventTicket)
            ->MaxAmount()
            .Value();
    }

    /// The next week's event has begun: the ended one's medals are paid once, and the tickets are the day's refill
    /// with the collected medals' tickets on top, also after a launch in the same week.
    void ExpectTheNextWeek(const Owed& owed) {
        this->Await([&] { return Event().EventID().Value() != owed.Event; }, "the next week's event");
        EXPECT_EQ(Collected(owed.Event), owed.Medals);
        EXPECT_EQ(Tickets(), owed.Tickets);
        const std::int64_t gems =
            this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
        this->Restart();
        this->Play("wait 3");
        EXPECT_EQ(Collected(owed.Event), owed.Medals);
        EXPECT_EQ(this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(), gems);
        EXPECT_EQ(this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::EventXp).Value(), 0);
        EXPECT_EQ(Tickets(), owed.Tickets) << "a launch in the same week pays no tickets again";
    }

    void PlayToItsEndAndPast(int roundsAway = 0) {
        const Owed owed = PlayTheWeek();
        if (this->HasFailure())
            return;
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Event().RewardsClaimed().Value(), 1);
        this->ComeBackAfter(7 * (1 + roundsAway));
        ExpectTheNextWeek(owed);
    }

    /// Played late on the week's last day, three hours before its end: at 17:00 at -05:00, 14:00 at -08:00 and 07:00
    /// on the Monday at +09:00. The end and the new day come with one of the hourly answers of a game left open over
    /// it, or with a launch after it, which west of UTC is still the Sunday on the device.
    void PlayOnTheLastDayAndMeetItsEnd(const WeeksEnd& end) {
        this->Play(fmt::format("zone {}", end.Zone));
        this->StartOn("2029-01-14T22:00");
        const Owed owed = PlayTheWeek();
        if (this->HasFailure())
            return;
        if (end.IsLeftOpen)
            this->KeepOpenFor(3);
        else
            this->ComeBackAfter(TimeSpan::FromHours(3));
        ExpectTheNextWeek(owed);
    }
};

class LeagueEventToItsEndTest : public OnTheGamesOwnService<LeagueEventToItsEnd> {};

TEST_F(LeagueEventToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

/// The new week's tickets are the same in every zone: the day's refill and the week's start are one moment.
class LeagueEventWeeksEndTest : public LeagueEventToItsEndTest, public testing::WithParamInterface<WeeksEnd> {};

TEST_P(LeagueEventWeeksEndTest, GivesTheDaysRefillAndThenTheMedalsTickets) {
    PlayOnTheLastDayAndMeetItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zones, LeagueEventWeeksEndTest, testing::ValuesIn(WeeksEndCases), WeeksEndName);

class LeagueEventToItsEndOnAServerTest : public OnASharedServer<LeagueEventToItsEnd> {
protected:
    explicit LeagueEventToItsEndOnAServerTest(std::string database = {})
        : OnASharedServer({.Name = "league-event-end", .RunsLeagueEvents = true, .Database = std::move(database)}) {}
};

TEST_F(LeagueEventToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

class LeagueEventWeeksEndOnAServerTest : public LeagueEventToItsEndOnAServerTest,
                                         public testing::WithParamInterface<WeeksEnd> {};

TEST_P(LeagueEventWeeksEndOnAServerTest, GivesTheDaysRefillAndThenTheMedalsTickets) {
    WaitForTheSignIn();
    PlayOnTheLastDayAndMeetItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zones, LeagueEventWeeksEndOnAServerTest, testing::ValuesIn(WeeksEndCases), WeeksEndName);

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
