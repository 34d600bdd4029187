#include "game/economy/i_currencies_persistence.h"
#include "game/shop/login_streak/i_login_streak_model.h"
#include "game/shop/login_streak/login_streak_config.h"
#include "tests/game/online/on_both_services.h"

namespace brackwold {
namespace {

/// The login streak's cycle played to its end and past it, through restarts, on both services, whose days are the
/// service's: the thirtieth day pays the cycle reward once, a restart and a second claim on that day pay nothing, and
/// the day after it counts on without paying the cycle again. The cycle pays 300 gems and a golden key.
template <class Base>
class LoginStreakToItsEnd : public Base {
protected:
    using Base::Base;

    ILoginStreakModel& Streak() const { return this->template Resolve<ILoginStreakModel>(); }
    std::pair<std::int64_t, std::int64_t> GemsAndKeys() const {
        auto& currencies = this->template Resolve<ICurrenciesPersistence>();
        return {currencies.GetCurrency(CurrencyType::Gems).Value(),
                currencies.GetCurrency(CurrencyType::ChestKeyGolden).Value()};
    }

    void PlayToItsEndAndPast() {
        this->Await([&] { return Streak().CanClaim().Value(); }, "the streak's first day");
        this->template Resolve<ICheatLoginStreakModel>().CheatDays(28);
        EXPECT_TRUE(Streak().Claim().empty());
        EXPECT_EQ(Streak().CurrentStreakDays().Value(), 29);
        this->Restart();
        this->Play("wait 2");
        EXPECT_FALSE(Streak().CanClaim().Value());

        this->ComeBackAfter(1);
        this->Await([&] { return Streak().CanClaim().Value(); }, "the thirtieth day");
        const auto [gems, keys] = GemsAndKeys();
        const ItemList cycle = Streak().Claim();
        EXPECT_EQ(cycle, this->template Resolve<LoginStreakConfig>().OneCycleReward);
        EXPECT_EQ(Streak().CurrentStreakDays().Value(), 30);
        EXPECT_THROW(Streak().Claim(), std::logic_error);
        const std::pair<std::int64_t, std::int64_t> paid{gems + 300, keys + 1};
        EXPECT_EQ(GemsAndKeys(), paid);
        this->Restart();
        this->Play("wait 2");
        EXPECT_FALSE(Streak().CanClaim().Value());
        EXPECT_EQ(Streak().CurrentStreakDays().Value(), 30);
        EXPECT_EQ(GemsAndKeys(), paid);

        this->ComeBackAfter(1);
        this->Await([&] { return Streak().CanClaim().Value(); }, "the day after the cycle");
        EXPECT_TRUE(Streak().Claim().empty());
        EXPECT_EQ(Streak().CurrentStreakDays().Value(), 31);
        EXPECT_TRUE(Streak().IsActive().Value());
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(GemsAndKeys(), paid) << "the cycle reward is paid once";
    }
};

class LoginStreakToItsEndTest : public OnTheGamesOwnService<LoginStreakToItsEnd> {};

TEST_F(LoginStreakToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class LoginStreakToItsEndOnAServerTest : public OnASharedServer<LoginStreakToItsEnd> {
protected:
    LoginStreakToItsEndOnAServerTest() : OnASharedServer({.Name = "login-streak-end"}) {}
};

TEST_F(LoginStreakToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

} // namespace
} // namespace brackwold
