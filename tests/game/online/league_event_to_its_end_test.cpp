#include "game/economy/i_currencies_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

namespace brackwold {
namespace {

/// The week's league event played and left past its end, through restarts, on both services: the medals that its
/// experience buys are paid once, the one claimed on its panel and those that its end collects, and a later launch
/// collects nothing again.
template <class Base>
class LeagueEventToItsEnd : public Base {
protected:
    using Base::Base;

    ITimeLimitedEventPersistence& Event() const { return this->template Resolve<ITimeLimitedEventPersistence>(); }
    int Collected(int event) const { return Event().EventsRewardsCollected().GetValueOrDefault(event); }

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
        for (const auto& [tier, reward] : rewards.Rewards()) {
            if (left < reward.Cost.Amount)
                break;
            left -= reward.Cost.Amount;
            ++affordable;
        }
        ASSERT_GT(affordable, 1) << "the run bought one medal alone";
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Event().RewardsClaimed().Value(), 1);

        this->ComeBackAfter(7 * (1 + roundsAway));
        this->Await([&] { return Event().EventID().Value() != event; }, "the next week's event");
        EXPECT_EQ(Collected(event), affordable);
        const std::int64_t gems =
            this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
        this->Restart();
        this->Play("wait 3");
        EXPECT_EQ(Collected(event), affordable);
        EXPECT_EQ(this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(), gems);
        EXPECT_EQ(this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::EventXp).Value(), 0);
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

} // namespace
} // namespace brackwold
