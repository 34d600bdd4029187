#include "tests/game/online/on_both_services.h"

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// What differs between the years: which event's boss and faction, which of the wheels and the draw run, and what the
/// launch after the boss event brings.
struct LaterYear {
    const char* Date;
    /// The event's heroes are of one faction; the Knight fights for some.
    const char* ChooseHero;
    /// The draw's place in the row of event bubbles.
    int DrawX;
    const char* Greeting;
};

/// Years past any schedule that was ever written down: every timed mode and event starts from the main screen, runs
/// and pays, as in the first year. The boss event's fight, the arena's first floor, the league event's first medal,
/// the adventure's first stage, a guild mission's run, a spin of the lucky wheel and the draw's free draw; then the
/// offers' bubbles, in the row and beyond it, and the boss event's rewards in the inbox once it has ended.
constexpr const char* Year = R"(chapter 22
    hero Knight 1
    give Heroes/DarkRanger 1
    wait 4
    {2}
    tap eventHubButton
    tap bossDungeonEvent/goButton
    until playButton
    tap playButton
    {0}
    wait 2
    strength 200
    autoplay 40
    die
    until message
    tap Give up
    until collectButton
    expect New best
    tap collectButton
    until playButton 20
    holds BossEventTicket 2
    tap closeButton
    wait 2
    tap heroesButton
    tap Knight
    tap selectButton
    wait 1
    key back
    until-gone overview_panel
    tap eventHubButton
    tap arenaMode/goButton
    until stage1
    tap stage1/button
    tap playButton
    wait 3
    strength 30
    autoplay 60
    until openChestButton 60
    tap openChestButton
    wait 5
    tap collectButton
    until stage2
    expect Cleared
    tap closeButton
    wait 2
    tap eventHubButton
    tap dungeonEvent/goButton
    until welcomeView
    wait 3
    tap welcomeView
    until-gone welcomeView
    tap playButton
    wait 3
    strength 6
    autoplay 200
    die
    tap Give up
    tap Continue
    until claimButton
    tap claimButton
    until received_panel
    tap received_panel/closeButton
    until-gone received_panel
    tap event_panel/closeButton
    until-gone event_panel
    tap eventHubButton
    tap adventureMode/goButton
    until info_panel/playButton
    tap playButton
    wait 3
    tap tile1_0/button
    tap canEnterRoot/playButton
    until touchArea
    strength 50
    wait 2
    win
    results
    tap openChestButton
    wait 3
    tap collectButton
    until mapScroll
    wait 2
    tap closeButton
    until-gone mapScroll
    wait 2
    found-guild Wolves
    wait 3
    tap eventHubButton
    tap guildEvent/goButton
    until Awesome
    expect A new guild mission!
    tap Awesome
    until baseView/playButton
    tap baseView/playButton
    wait 3
    strength 30
    autoplay 400
    results
    tap openChestButton
    wait 5
    tap collectButton
    until progressHandleText 60
    guild-points 1
    wait 3
    key back
    until-gone baseView/playButton
    wait 2
    tap-at 66 1626
    until spinOnceButton
    currency EventLuckyWheelCurrencyNormal 10
    tap spinOnceButton
    wait 6
    holds EventLuckyWheelCurrencyNormal 0
    key back
    until-gone normal_panel
    tap-at {1} 1626
    until drawButton
    expect Free
    tap drawButton
    wait 3
    expect-no Free
    key back
    until-gone draw_panel
    wait 1)";

/// Three days on, the boss event has ended: its result is settled and its rewards wait in the inbox.
constexpr const char* ThreeDaysOn = R"({0}
    tap eventHubButton
    tap bossDungeonEvent/goButton
    until rankingButton
    tap continueButton
    until playButton
    tap closeButton
    wait 1
    key back
    wait 1
    tap inboxButton
    tap Boss event rewards
    tap claimButton
    wait 1
    until-gone claimButton)";

template <class Base>
class LaterYears : public Base, public testing::WithParamInterface<LaterYear> {
protected:
    using Base::Base;

    struct Bubble {
        /// As `tap-at` takes it.
        std::string At;
        /// Its countdown, or what it shows in its place.
        std::string Timer;
    };

    /// The offers' bubbles, in the row and beyond it in "Also running", whose order follows the row's and so the
    /// order in which the service's answers came: the two roads pay a gift, the offer list shows its page, and each
    /// closes by the back button.
    void OpenEachOffer() {
        std::vector<std::string> met;
        std::optional<std::string> rest;
        for (const Bubble& bubble : BubblesUnder("offerBubbles")) {
            if (bubble.Timer.ends_with(" more")) {
                rest = bubble.At;
                continue;
            }
            Open(bubble, met);
            this->Play("until-gone panelRect");
        }
        ASSERT_TRUE(rest) << "the row of offers is full";
        this->Play(fmt::format("tap-at {} \n until more_bubbles \n wait 1", *rest));
        for (const Bubble& bubble : BubblesUnder("more_bubbles")) {
            Open(bubble, met);
            ASSERT_TRUE(this->Find("more_bubbles")) << "the bubble at " << bubble.At << " left no way back";
        }
        this->Play("key back \n until-gone more_bubbles");
        EXPECT_THAT(
            met, testing::UnorderedElementsAre("the treasure road's gift", "the offer road's gift", "the offer list"));
    }

    void Open(const Bubble& bubble, std::vector<std::string>& met) {
        this->Play(fmt::format("tap-at {} \n wait 2", bubble.At));
        if (this->Find("tier0/giftButton")) {
            this->Play("tap tier0/giftButton \n wait 1 \n key back \n until-gone tier0/giftButton");
            met.emplace_back("the treasure road's gift");
        } else if (this->Find("slot0/enabled/buttons/giftButton")) {
            this->Play("tap slot0/enabled/buttons/giftButton \n wait 1.5 \n key back \n"
                       "until-gone slot0/enabled/buttons/giftButton");
            met.emplace_back("the offer road's gift");
        } else if (this->Find("offer_list_panel")) {
            this->Play("expect Offers bought \n key back \n until-gone offer_list_panel");
            met.emplace_back("the offer list");
        } else {
            this->Play("key back");
        }
        this->Play("wait 1");
    }

    /// The bubbles that the screen's tree shows under a node of that name.
    std::vector<Bubble> BubblesUnder(std::string_view name) const {
        const std::string tree = this->Tree();
        const std::regex under(fmt::format(R"(^( *){}$)", name));
        const std::regex bubble(R"(^ *bubble \[control at (\d+ \d+)\]$)");
        const std::regex timer(R"re(^ *timer "(.*)"$)re");
        std::vector<Bubble> found;
        std::istringstream lines(tree);
        std::optional<std::size_t> depth;
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!depth) {
                if (std::regex_match(line, match, under))
                    depth = match[1].length();
                continue;
            }
            if (line.find_first_not_of(' ') <= *depth)
                break;
            if (std::regex_match(line, match, bubble))
                found.push_back({match[1], ""});
            else if (std::regex_match(line, match, timer) && !found.empty())
                found.back().Timer = match[1];
        }
        return found;
    }

    /// The first launch's greeting: whichever of the unasked panels the service's answers bring first.
    void PlayTheYear(std::string_view greeting) {
        const LaterYear& year = this->GetParam();
        this->Play(fmt::format(Year, year.ChooseHero, year.DrawX, greeting));
        OpenEachOffer();
        this->ComeBackAfter(3);
        this->Play(fmt::format(ThreeDaysOn, year.Greeting));
    }
};

const LaterYear Years[] = {
    {"2035-03-14T12:00", "tap DarkRanger \n wait 1 \n tap playButton", 342, "close-offer-popup"},
    {"2045-08-20T12:00", "wait 1", 204, "tap normal_panel/closeButton"},
};

std::string YearName(const testing::TestParamInfo<LaterYear>& info) {
    return std::string(info.param.Date).substr(0, 4);
}

class LaterYearsTest : public OnTheGamesOwnService<LaterYears> {};

TEST_P(LaterYearsTest, EveryModeAndEventStartsRunsAndPays) {
    StartOn(GetParam().Date);
    PlayTheYear("close-offer-popup");
}

INSTANTIATE_TEST_SUITE_P(Years, LaterYearsTest, testing::ValuesIn(Years), YearName);

/// The same years on a shared server that holds the game's own schedules: its clock, which the game's events follow,
/// stands in that year as the device's does.
class LaterYearsOnAServerTest : public OnASharedServer<LaterYears> {
protected:
    LaterYearsOnAServerTest()
        : OnASharedServer({.Name = std::string("later-years-") + YearName({GetParam(), 0}),
                           .ServesBundles = true,
                           .RunsLeagueEvents = true,
                           .DefaultSchedules = {{"offer-road", "offer_road.json"},
                                                {"endless-treasure-road", "endless_treasure_road.json"},
                                                {"offer-list", "offer_list.json"},
                                                {"event-lucky-wheel", "lucky_wheel.json"},
                                                {"event-mega-lucky-wheel", "mega_lucky_wheel.json"},
                                                {"lucky-draw", "lucky_draw.json"},
                                                {"guildMission", "guild_missions.json"}},
                           .GameSecondsPerWallSecond = 10}) {}
};

TEST_P(LaterYearsOnAServerTest, EveryModeAndEventStartsRunsAndPays) {
    StartOn(GetParam().Date);
    PlayTheYear("tap normal_panel/closeButton");
}

INSTANTIATE_TEST_SUITE_P(Years, LaterYearsOnAServerTest, testing::ValuesIn(Years), YearName);

} // namespace
} // namespace brackwold
