#include "base/frame/frame_loop.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "game/ui/messages/generic_message_panel_view.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/messages/toaster.h"
#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class MessagesTest : public GameTest {
protected:
    bool IsAnyOpenAtRest() {
        Wait(0.6f);
        return Resolve<IPanelManagementService>().AnyPanelsOpen().Value();
    }

    IGenericMessageService& Messages = Resolve<IGenericMessageService>();
};

TEST_F(MessagesTest, ButtonsAnswerAndBackDeclines) {
    const Task<bool> confirmed = Messages.AskForConfirmationAsync("Sell it?");
    Tap("Confirm");
    EXPECT_TRUE(confirmed.Result());

    // Asked while the panel is still closing.
    const Task<std::string> name = Messages.AskForInputAsync("Name", "Who are you?", "Save", "Wren");
    Tap("Save");
    EXPECT_EQ(name.Result(), "Wren");

    const Task<ButtonClickResult> side = Messages.AskForConfirmation2Buttons("Door", "Which?", "Left", "Right");
    Reach("Left");
    EXPECT_FALSE(Find("closeButton"));
    Press(Key::Escape);
    EXPECT_EQ(side.Result(), ButtonClickResult::LeftButtonClick);
    EXPECT_FALSE(IsAnyOpenAtRest());
}

// A question that asks for a name takes no empty or blank one: its button stays grey and the enter key does nothing,
// and the answer comes without the spaces round it.
TEST_F(MessagesTest, ABlankAnswerIsRefusedAtThePrompt) {
    const Task<std::string> name = Messages.AskForInputAsync("Name", "Who are you?", "Save", "");
    Play("until inputField \n wait 1 \n expect-disabled mainButton");
    TextField& field = Find("inputField")->Require<TextField>();
    field.SetText("   ");
    Play("expect-disabled mainButton \n tap inputField \n key enter \n wait 1");
    EXPECT_FALSE(name.IsCompleted());
    field.SetText("  Wren ");
    Tap("Save");
    EXPECT_EQ(name.Result(), "Wren");
}

TEST_F(MessagesTest, ReplacedNestedAndCancelledRequestsAllEnd) {
    const Task<bool> replaced = Messages.AskToRetry();
    const CancellationTokenSource source;
    std::optional<Task<bool>> nested;
    Messages.AskForConfirmation("First", [&](bool) { nested = Messages.AskToRetry("Second", source.Token()); });
    Tap("Confirm");
    EXPECT_FALSE(replaced.Result());
    EXPECT_TRUE(IsAnyOpenAtRest());
    EXPECT_TRUE(Shows("Second"));

    source.Cancel();
    Tap("Retry");
    EXPECT_TRUE(nested->IsCanceled());
    EXPECT_FALSE(IsAnyOpenAtRest());
}

TEST_F(MessagesTest, ClosingAllAnswersAtOnceEvenWhileOpening) {
    const Task<bool> question = Messages.AskToRetry();
    Resolve<IPanelManagementService>().CloseAllPanels();
    EXPECT_FALSE(question.Result());
    EXPECT_FALSE(IsAnyOpenAtRest());
    EXPECT_FALSE(Shows("Retry"));

    // A close of the message alone, while it opens, is held as every panel's is, and then declines.
    const Task<bool> again = Messages.AskToRetry();
    Resolve<IPanelManagementService>().Close<GenericMessagePanelView>();
    EXPECT_FALSE(IsAnyOpenAtRest());
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
}

TEST_F(MessagesTest, BackUnstacksPanelsAndThenLeavesTheGame) {
    Resolve<IProbabilitiesPanelTrigger>().Open("https://example.com/drop rates");
    EXPECT_EQ(Phone().OpenedLinks, std::vector<std::string>{"https://example.com/drop%20rates"});
    Resolve<IProbabilitiesPanelTrigger>().Open("rewards");
    Messages.ShowError();
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_TRUE(Shows("Oops!"));

    Press(Key::Escape);
    EXPECT_TRUE(IsAnyOpenAtRest());
    EXPECT_FALSE(Shows("Oops!"));
    Press(Key::Escape);
    EXPECT_FALSE(IsAnyOpenAtRest());
    EXPECT_EQ(Phone().MovesToBackground, 0);
    Press(Key::Escape);
    EXPECT_EQ(Phone().MovesToBackground, 1);
}

TEST_F(MessagesTest, ANewToastTakesOverAndKeepsItsOwnTimeWhilePaused) {
    FrameLoop::Current().SetTimeScale(0);
    Messages.ShowToaster("Early", 0.2f);
    Wait(0.6f);
    Messages.ShowToaster("Skipped");
    Messages.ShowToaster("Late", 0.5f);
    Wait(0.7f);
    EXPECT_TRUE(Shows("Late"));
    Wait(0.6f);
    EXPECT_FALSE(Shows("Late"));
}

// A toast stood low on the screen whatever was open, and so on the last row of buttons of a panel that reaches down
// there: the shop's, the offer road's and the guild's.
TEST_F(MessagesTest, AToastCoversNoButtonOfTheDialogThatItAnswers) {
    struct Case {
        std::string_view Steps;
        std::string_view Toast;
        std::vector<std::string_view> Buttons;
    };
    const std::vector<Case> cases{
        {"chapter 4 \n wait 2 \n tap 4d 11h \n until tier0/giftButton \n tap tier1/adButton",
         "Claim the tiers before this one first",
         {"tier4/adButton", "tier5/purchaseButton"}},
        {"key back \n wait 1 \n currency Gems 59 \n tap shopButton \n wait 1 \n tap smallCoins/buyButton",
         "Not enough gems",
         {"smallCoins/buyButton", "mediumCoins/buyButton", "largeCoins/buyButton"}},
        {"chapter 9 \n restart \n wait 2 \n key back \n wait 1 \n other-guilds 1 20 open \n tap guildButton \n "
         "tap Guild 1#1001 \n until joinButton \n tap joinButton",
         "This guild is full.",
         {"reportButton", "joinButton"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Toast);
        Play(each.Steps);
        Play(fmt::format("wait 1 \n expect {}", each.Toast));
        const Rect toast = Resolve<ToasterMessageView>().PanelRect().WorldRect();
        EXPECT_EQ(toast.Intersection(Resolve<Screen>().CanvasBounds()), toast);
        for (const std::string_view button : each.Buttons) {
            SCOPED_TRACE(button);
            EXPECT_TRUE(toast.Intersection(Widget::Of(*Find(button)).WorldRect()).IsEmpty());
        }
    }
}

// A toast moved only for buttons, so it sat for its three seconds on a text with none in the way: on the gear screen
// of a new player, over the message of the empty inventory. It stands clear of what there is to read as well.
TEST_F(MessagesTest, AToastHidesNoTextThatItCanStandClearOf) {
    Play("chapter 2 \n wait 1 \n tap equipmentButton \n wait 1 \n tap jewelButton \n wait 1 \n"
         "expect Reach chapter 14 to unlock");
    const Rect toast = Resolve<ToasterMessageView>().PanelRect().WorldRect();
    EXPECT_EQ(toast.Intersection(Resolve<Screen>().CanvasBounds()), toast);
    Node* message = Find("emptyListText");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(toast.Intersection(Widget::Of(*message).WorldRect()).IsEmpty());
    EXPECT_TRUE(toast.Intersection(Widget::Of(*Find("jewelButton")).WorldRect()).IsEmpty());
}

} // namespace

} // namespace brackwold
