#include "tests/game/game_fixture.h"

#include <fmt/format.h>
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

/// Years past any schedule that was ever written down, on the game's own service: every timed mode and event starts
/// from the main screen, runs and pays, as in the first year. (Guild missions need a guild, and have their own test.)
/// The boss event's fight, the arena's first floor, the league event's first medal, the adventure's first stage, a
/// spin of the lucky wheel, the draw's free draw, the offer road's and the treasure road's gifts, the offer list's
/// page, and the boss event's rewards in the inbox once it has ended.
constexpr const char* Year = R"(clock {0}
    chapter 22
    hero Knight 1
    give Heroes/DarkRanger 1
    wait 4
    close-offer-popup
    tap eventHubButton
    tap bossDungeonEvent/goButton
    until playButton
    tap playButton
    {1}
    wait 2
    strength 200
    autoplay 125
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
    until mapScroll
    wait 5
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
    tap-at 66 1626
    until spinOnceButton
    currency EventLuckyWheelCurrencyNormal 10
    tap spinOnceButton
    wait 6
    holds EventLuckyWheelCurrencyNormal 0
    key back
    until-gone normal_panel
    tap-at {2} 1626
    until drawButton
    expect Free
    tap drawButton
    wait 3
    expect-no Free
    key back
    until-gone draw_panel
    tap 5 more
    until more_bubbles
    wait 1
    tap-at 744 884
    until tier0/giftButton
    tap tier0/giftButton
    wait 1
    key back
    until-gone tier0/giftButton
    wait 2
    tap-at 540 884
    until slot0/enabled/buttons/giftButton
    tap slot0/enabled/buttons/giftButton
    wait 1.5
    key back
    until-gone slot0/enabled/buttons/giftButton
    wait 2
    tap-at 336 884
    until offer_list_panel
    expect Offers bought
    tap offer_list_panel/closeButton
    until-gone offer_list_panel
    key back
    until-gone more_bubbles
    clock +3d
    restart
    {3}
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

class LaterYearsTest : public GameTest, public testing::WithParamInterface<LaterYear> {};

TEST_P(LaterYearsTest, EveryModeAndEventStartsRunsAndPays) {
    const LaterYear& year = GetParam();
    Play(fmt::format(Year, year.Date, year.ChooseHero, year.DrawX, year.Greeting));
}

INSTANTIATE_TEST_SUITE_P(Years, LaterYearsTest,
                         testing::Values(LaterYear{"2035-03-14T12:00", "tap DarkRanger \n wait 1 \n tap playButton",
                                                   342, "close-offer-popup"},
                                         LaterYear{"2045-08-20T12:00", "wait 1", 204, "tap normal_panel/closeButton"}),
                         [](const testing::TestParamInfo<LaterYear>& info) {
                             return std::string(info.param.Date).substr(0, 4);
                         });

} // namespace
} // namespace brackwold
