/*
 * Runs short scripts of player-like steps against small screens and checks what each step does,
 * waits for or refuses. Most of the screens come from Content(): a test instantiates one, hands
 * Play() a script with a step to a line, and compares the clicks that the buttons wrote into
 * _clicks. A step that cannot be carried out throws a PlaytestFailure. The later tests turn to
 * restarts, the clock, the lookup of services and the check of templates.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/device/preference_store.h"
#include "engine/scene/scene.h"
#include "playtest/core/check.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Built once and shared, and static so that the pointer handed to the fixture stays valid. Both
// buttons of two_buttons are named ok, so a path must name the side; the right one has no caption
// and cannot be reached by text. The cover starts inactive.
Assets& Content() {
    static Assets assets(std::map<std::string, std::string>{{"templates/two_buttons.xml", R"(
        <Canvas>
            <Widget name="left" anchor="left" size="300,200">
                <Button name="ok" size="300,200"><Label name="caption" text="Go west"/></Button>
            </Widget>
            <Widget name="right" anchor="right" size="300,200"><Button name="ok" size="300,200"/></Widget>
            <Widget name="cover" anchor="fill" blocks="true" active="false"/>
        </Canvas>)"},
                                                            {"templates/panel_over_the_left.xml", R"(
        <Canvas>
            <Widget name="blocker" anchor="left" size="540,1920" blocks="true"/>
            <Label name="title" text="Way east" anchor="top" size="300,100"/>
        </Canvas>)"},
                                                            {"templates/long_list.xml", R"(
        <Canvas>
            <ScrollView name="list" anchor="fill">
                <Column><Button name="first" height="6000"/><Widget height="6000"/></Column>
            </ScrollView>
        </Canvas>)"}});
    return assets;
}

class HarnessTest : public GameTest {
protected:
    HarnessTest() : GameTest({.Content = &Content(), .StartsGame = false}) {}

    Node& ShowButtons() {
        Node& screen = GetEngine().PersistentScene().Instantiate("two_buttons");
        for (const std::string side : {"left", "right"}) {
            // The lambda copies side, because the loop's string is gone before a click comes.
            const auto& button = screen.Find(side + "/ok")->Require<Button>();
            button.OnClicked().Subscribe([this, side](Unit) { _clicks += side + ' '; }).AddTo(_lifetime);
        }
        return screen;
    }

    Disposer _lifetime;
    // The clicks in the order they came, each followed by a space, so one comparison checks
    // target, order and number.
    std::string _clicks;
};

TEST_F(HarnessTest, TapsByPathTextAndPointButNotThroughACover) {
    Node& screen = ShowButtons();
    Play("tap right/ok \n tap Go west \n expect west \n tap-at 1000 960");
    // The cover fills the canvas and blocks, so neither button named ok can be tapped and _clicks
    // gains nothing.
    screen.Find("cover")->SetActive(true);
    EXPECT_THROW(Tap("ok"), PlaytestFailure);
    EXPECT_EQ(_clicks, "right left right ");
}

// A panel in front lies over the screen beneath: where its blocker reaches, no step finds a node by its name or its
// text, as a player could neither tap nor read it there, and yet it has not gone. Beside the blocker the screen
// beneath is still the player's.
TEST_F(HarnessTest, AStepFindsNothingThatAPanelInFrontCovers) {
    ShowButtons();
    Play("until left/ok \n expect Go west \n expect-text left/ok/caption Go west \n expect-height left/ok 200");
    // The blocker reaches 540 from the left edge and the left button 300, so that button lies
    // wholly beneath it while the right one stays free.
    GetEngine().PersistentScene().Instantiate("panel_over_the_left");
    Play("until right/ok \n tap right/ok \n expect Way east");
    for (const char* covered : {"until left/ok 1", "until Go west 1", "expect Go west",
                                "expect-text left/ok/caption Go west", "expect-height left/ok 200",
                                "expect-lines 1 Go west", "tap left/ok", "until-gone left/ok 1", "expect-no Go west"})
        EXPECT_THROW(Play(covered), PlaytestFailure) << covered;
    // The tree still lists a covered node but marks it. The line break straight after Way east
    // shows that the panel's own title carries no mark.
    EXPECT_THAT(Tree(), AllOf(HasSubstr("\"Go west\" [covered]"), HasSubstr("\"Way east\"\n")));
    EXPECT_EQ(_clicks, "right ");
}

// A script can do only what a player can: a tap waits for a disabled control to be enabled and fails, saying so, if it
// stays disabled. A disabled button that answers the refused tap is tapped at once.
TEST_F(HarnessTest, ATapWaitsForADisabledControlAndFailsIfItStaysDisabled) {
    Node& screen = ShowButtons();
    auto& right = screen.Find("right/ok")->Require<Button>();
    right.SetInteractable(false);
    EXPECT_THAT([&] { Play("tap right/ok"); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("'right/ok' stayed disabled for 10 s")));
    Play("expect-disabled right/ok");
    EXPECT_THROW(Play("expect-disabled Go west"), PlaytestFailure);

    int frames = 0;
    OnFrame()
        .Subscribe([&](Unit) {
            // Enabled in one of the frames that the tap waits through; at least 30 frames counted
            // afterwards prove that it did wait.
            if (++frames == 30)
                right.SetInteractable(true);
        })
        .AddTo(_lifetime);
    Play("tap right/ok");
    EXPECT_GE(frames, 30);

    auto& left = screen.Find("left/ok")->Require<Button>();
    left.SetInteractable(false);
    // This subscriber is what makes the tap go ahead without a wait. A refused tap does not raise
    // OnClicked, so _clicks gains refused but no left.
    left.OnClickedWhileDisabled().Subscribe([this](Unit) { _clicks += "refused "; }).AddTo(_lifetime);
    Play("tap Go west");
    EXPECT_EQ(_clicks, "right refused ");
}

// A tap on a list that still coasts only stops it, as on a phone, and clicks nothing: a tap waits until the list has
// slowed enough to let the press through.
TEST_F(HarnessTest, ATapWaitsForTheListBeneathToStop) {
    Node& screen = GetEngine().PersistentScene().Instantiate("long_list");
    screen.Find("first")
        ->Require<Button>()
        .OnClicked()
        .Subscribe([this](Unit) { _clicks += "first "; })
        .AddTo(_lifetime);
    // The button is 6000 high, so part of it is still on the screen when the list has coasted past
    // the 900 of the swipe.
    Play("swipe first 0 -900 0.1 \n tap first");
    EXPECT_EQ(_clicks, "first ");
    EXPECT_GT(screen.Find("list")->Require<ScrollView>().Scrolled(), 900);
}

TEST_F(HarnessTest, AFailingStepNamesItsLineAndShowsTheScreen) {
    ShowButtons();
    EXPECT_THAT([&] { Play("# first\n\nexpect east"); },
                ThrowsMessage<PlaytestFailure>(AllOf(HasSubstr("script:3"), HasSubstr("Go west"))));
    for (const char* broken : {"dance", "wait soon", "wait 1 2", "clock +1y", "until-gone ok 1", "type a"})
        EXPECT_THROW(Play(broken), PlaytestFailure) << broken;

    // Posted, so that the error is logged by the frame loop during the wait and not before it. A
    // logged error fails a step that would otherwise succeed.
    FrameLoop::Current().Post([] { LogError("broken"); });
    EXPECT_THROW(Play("wait 1"), PlaytestFailure);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HarnessTest, FilesAndTheClockOutlastARestart) {
    Resolve<PreferenceStore>().SetInt("launches", 1);
    Play("background");
    EXPECT_EQ(PreferenceStore(Files(), Phone().Clock).GetInt("launches"), 1);
    Resolve<PreferenceStore>().SetInt("launches", 2);
    // The restart moves the clock on by a day, to 10:00 on 2 January, and the 61 seconds make it
    // 10:01:01. The value 2 has to survive without a background step before the restart.
    Play("clock 2030-01-01T10:00 \n restart +1d \n wait 61");
    EXPECT_EQ(Resolve<PreferenceStore>().GetInt("launches"), 2);
    EXPECT_THAT(Resolve<IClock>().UtcNow().ToString(), HasSubstr("2030-01-02T10:01:01"));
}

TEST_F(HarnessTest, ResolvesFromTheInnermostScopeThatIsAlive) {
    int outerValue = 1;
    int innerValue = 2;
    // Each container's parent is the one before it, starting at the game's services. Once inner is
    // disposed the lookup passes it over and finds outer's 1, although the object itself still
    // exists.
    Container outer(&GetEngine().Services());
    Container inner(&outer);
    outer.BindInterfacesToInstance(outerValue);
    inner.BindInterfacesToInstance(innerValue);
    EXPECT_EQ(Resolve<int>(), 2);
    inner.Dispose();
    EXPECT_EQ(Resolve<int>(), 1);
}

TEST(TemplateCheck, ReportsEveryBrokenTemplateByName) {
    const std::map<std::string, std::string> files{{"templates/no_such_sprite.xml", R"(<Image sprite="ui/nothing"/>)"},
                                                   {"templates/no_such_key.xml", R"(<Label colour="red"/>)"}};
    Assets assets(files);
    const LogCapture log;
    Harness game({.Content = &assets});
    // Both templates must be reported, so the check may not stop at the first broken one. Further
    // errors do not fail the test.
    Registered<ContentCheck>::Find("templates")->Run(game);
    EXPECT_THAT(log.Errors, testing::IsSupersetOf({HasSubstr("no_such_key.xml:1"), HasSubstr("no_such_sprite.xml:1")}));
}

} // namespace
} // namespace brackwold
