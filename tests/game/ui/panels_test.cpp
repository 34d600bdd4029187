/*
 * Drives the panel service through opening, closing, switching and returning, with four small
 * panels whose templates differ in what they allow. Requests are often made in the middle of an
 * animation; Settle then lets time run, checks that input is free again and returns the open
 * panels as letters. The panels are bound in an inner container while the services live in the
 * outer one, so a test can end the panels' scope and still question the services. The last tests
 * cover the back button, nested input blocks and the mask that leaves one button free.
 */
#include "game/ui/blockers/i_raycast_mask_blocker_service.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/panels/panel_bindings.h"
#include "game/ui/panels/panel_presenter.h"
#include "tests/game/ui/panel_fixture.h"

#include <functional>

namespace brackwold {

namespace {

class AView final : public PanelView {
    COMPONENT(AView);
};
class BView final : public PanelView {
    COMPONENT(BView);
};
class CView final : public PanelView {
    COMPONENT(CView);
};

// Setting Fails makes both hooks throw, since the opening one calls the closing one. View is made
// public for the tests to reach.
template <class TView>
struct TestPresenter final : PanelPresenter<TView> {
    using PanelPresenter<TView>::View;

    void OnBeforeOpen() override { OnBeforeClose(); }
    void OnBeforeClose() override {
        if (Fails)
            throw std::runtime_error("broken hook");
    }

    bool Fails = false;
};

class DView final : public PanelView {
    COMPONENT(DView);
};

/// Takes a step of its own once its panel has opened, and undoes it as its panel begins to close, as the presenters
/// that point reward icons at their panel do.
struct SteppingPresenter final : PanelPresenter<DView> {
    Task<> OpenAsync() override {
        co_await PanelPresenter::OpenAsync();
        // Were a held close to run before the base's opening had returned, this line would set the
        // flag again after CloseAsync had cleared it.
        IsEngaged = true;
    }
    Task<> CloseAsync() override {
        IsEngaged = false;
        co_await PanelPresenter::CloseAsync();
    }

    bool IsEngaged = false;
};

class PanelsTest : public testing::Test, protected InterfaceStage {
protected:
    // The screen in b is the one that counts as full screen, and c is the one that refuses to
    // close on back. The hud has a canvas of its own, for the mask test.
    PanelsTest()
        : InterfaceStage(
              {{"templates/a.xml", R"(<ui.panel with="AView"><ui.dialog/></ui.panel>)"},
               {"templates/b.xml", R"(<ui.screen with="BView"><ui.close_button/></ui.screen>)"},
               {"templates/c.xml", R"(<ui.panel with="CView" closesOnBack="false"><ui.dialog/></ui.panel>)"},
               {"templates/d.xml", R"(<ui.panel with="DView"><ui.dialog/></ui.panel>)"},
               {"templates/hud.xml",
                R"(<Canvas sortingLayer="hud"><ui.button name="a" anchor="top"/><ui.button name="b"/></Canvas>)"}}) {
        BindPanel<TestPresenter<AView>>(Inner, "a");
        BindPanel<TestPresenter<BView>>(Inner, "b");
        BindPanel<TestPresenter<CView>>(Inner, "c");
        BindPanel<SteppingPresenter>(Inner, "d");
        Inner.Start();
    }

    /// The letters of the panels that count as open once all is at rest, from the bottom up.
    std::string Settle() {
        // A second is taken as enough for what was asked to finish, held requests and returns
        // included.
        Host.Advance(1);
        EXPECT_FALSE(Blocker.IsBlocking());
        std::string open;
        for (const auto& [type, view] : Panels.OpenPanels())
            open += view->Type().Name.front();
        // The views that can be seen must be as many as the panels counted as open, which catches
        // one left visible after its close, or open but hidden.
        const auto views = Root().GetAllInChildren<PanelView>();
        EXPECT_EQ(std::ranges::count_if(views, &PanelView::Visible), std::ssize(open));
        return open;
    }

    // A child of Services, so that disposing of it ends the panels alone. It is also torn down
    // before the base checks the log, so errors logged by then still fail the test.
    Container Inner{&Services};
    IPanelManagementService& Panels = Services.Resolve<IPanelManagementService>();
    IRaycastBlockerService& Blocker = Services.Resolve<IRaycastBlockerService>();
};

TEST_F(PanelsTest, NestedReturnsUnwindOneLevelForEachClose) {
    Panels.OpenAndReturn<AView>();
    EXPECT_TRUE(Blocker.IsBlocking());
    EXPECT_EQ(Settle(), "A");
    Panels.OpenAndReturn<BView>();
    EXPECT_EQ(Settle(), "B");
    EXPECT_TRUE(Panels.AnyFullScreenPanelsOpen().Value());
    EXPECT_TRUE((Panels.IsLastPanelToReturnToOfType<AView, BView>()));
    Panels.OpenAndReturn<CView>();
    EXPECT_EQ(Settle(), "C");
    EXPECT_FALSE(Panels.AnyFullScreenPanelsOpen().Value());

    // C does not close on back, so this call refuses and leaves it open; it has to be closed by
    // its type.
    EXPECT_FALSE(Panels.CloseTopMostPanel());
    Panels.Close<CView>();
    EXPECT_EQ(Settle(), "B");
    EXPECT_TRUE(Panels.CloseTopMostPanel());
    EXPECT_EQ(Settle(), "A");
    EXPECT_TRUE(Panels.CloseTopMostPanel());
    EXPECT_EQ(Settle(), "");
}

TEST_F(PanelsTest, TheLastOpenedTakesTheTapsWhicheverWasBuiltFirst) {
    // Resolving the presenter here builds A before C is opened, so A can end on top only by being
    // opened later.
    AView& first = Inner.Resolve<TestPresenter<AView>>().View();
    Panels.Open<CView>();
    Panels.Open<AView>();
    EXPECT_EQ(Settle(), "CA");

    const Vec2 outside{10, 10};
    Press(outside);
    EXPECT_EQ(Settle(), "CA");
    Press(Middle(*first.CloseButton()));
    EXPECT_EQ(Settle(), "C");

    // The same tap outside did nothing before. Now it closes A, and A alone: C beneath it stays.
    first.SetRaycastBlockerAlsoClosePanel(true);
    Panels.Open<AView>();
    Settle();
    Press(outside);
    EXPECT_EQ(Settle(), "C");
}

TEST_F(PanelsTest, ARequestDuringAnAnimationWaitsForItsEndAndTheLaterOfTwoWins) {
    std::string seen;
    const auto record = [&seen](char stage) {
        // Writes the stage and then the panel's letter, so A opening adds "+A".
        return [&seen, stage](const PanelView* view) { (seen += stage) += view->Type().Name.front(); };
    };
    Panels.OnOpened().Subscribe(record('+')).AddTo(Inner.Lifetime());
    Panels.OnClosed().Subscribe(record('-')).AddTo(Inner.Lifetime());

    // Its caller hears of the close once the panel has opened and then closed.
    Panels.Open<AView>();
    const Task<> closing = Panels.CloseAsync(TypeIdOf<AView>);
    EXPECT_FALSE(closing.IsCompleted());
    EXPECT_EQ(Settle(), "");
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_EQ(std::exchange(seen, {}), "+A-A");

    Panels.Open<AView>();
    Settle();
    Panels.Close<AView>();
    Panels.Open<AView>();
    EXPECT_EQ(Settle(), "A");
    Panels.Open<BView>();
    Panels.Close<BView>();
    Panels.Open<BView>();
    EXPECT_EQ(Settle(), "AB");
    // The first opening of A gives "+A", and its close followed by an open gives "-A+A". B was
    // still opening when its close came, and the later open replaced that close, so B adds only
    // "+B".
    EXPECT_EQ(std::exchange(seen, {}), "+A-A+A+B");

    // Over a panel that is still opening, an open-and-return closes it first, and so brings it back.
    Panels.CloseAllPanels();
    Settle();
    seen.clear();
    Panels.Open<CView>();
    Panels.OpenAndReturn<AView>();
    EXPECT_EQ(Settle(), "A");
    Panels.Close<AView>();
    EXPECT_EQ(Settle(), "C");
    EXPECT_EQ(seen, "+C-C+A-A+C");
}

// A close held while the panel opens comes after the presenter's own steps at the end of the opening, and before its
// own closing steps, which undo them: the other way round the panel closed with its step still taken.
TEST_F(PanelsTest, AHeldCloseUndoesWhatThePresenterDidOnOpening) {
    const SteppingPresenter& presenter = Inner.Resolve<SteppingPresenter>();
    // The open-and-return has to be last: it leaves A open with D to return to, and the checks
    // after the loop rely on that.
    for (const auto& close :
         std::vector<std::function<void()>>{[this] { Panels.Close<DView>(); }, [this] { Panels.CloseAllPanels(); },
                                            [this] { Panels.OpenAndReturn<AView>(); }}) {
        Panels.CloseAllPanels();
        Settle();
        Panels.Open<DView>();
        close();
        Settle();
        EXPECT_FALSE(Panels.IsOpen<DView>());
        EXPECT_FALSE(presenter.IsEngaged);
    }
    Panels.Close<AView>();
    EXPECT_EQ(Settle(), "D") << "the open-and-return brings it back";
    EXPECT_TRUE(presenter.IsEngaged);
}

TEST_F(PanelsTest, ClosingAllCatchesAPanelThatIsStillOpening) {
    Panels.Open<AView>();
    Settle();
    Panels.OpenAndReturn<CView>();
    Settle();
    Panels.Open<BView>();
    Panels.CloseAllPanels();
    // Asked before any time has passed: B stops counting as open at once, though its opening has
    // not ended. The empty result below also shows that the return to A was dropped.
    EXPECT_FALSE(Panels.AnyPanelsOpen().Value());
    EXPECT_EQ(Settle(), "");

    Panels.Open<AView>();
    Panels.Open<BView>();
    Panels.CloseAllPanelsAndOpen<AView>();
    EXPECT_EQ(Settle(), "A");
}

TEST_F(PanelsTest, AFailingHookLeavesNothingBlockedOrStuck) {
    bool& fails = Inner.Resolve<TestPresenter<AView>>().Fails;
    fails = true;
    Panels.Open<AView>();
    EXPECT_EQ(Settle(), "");
    fails = false;
    Panels.Open<AView>();
    EXPECT_EQ(Settle(), "A");
    // This time the hook throws while A closes to make room for B. A must still end closed and B
    // must still open.
    fails = true;
    Panels.OpenAndReturn<BView>();
    EXPECT_EQ(Settle(), "B");
    // One error from the failed opening and one from the failed close. Taking them out leaves the
    // log empty, as the stage's destructor demands.
    EXPECT_THAT(std::exchange(Log.Errors, {}), testing::SizeIs(2));
}

TEST_F(PanelsTest, AScopeThatEndsInMidAnimationReleasesInputAndItsCallers) {
    Panels.Open<BView>();
    Settle();
    // B is open, so the switch has a close and an opening ahead of it, and the scope ends before
    // either can finish.
    const Task<> switching = Panels.OpenAndReturnAsync<AView>();
    Inner.Dispose();
    // Settle also fails if the block on input outlived the scope.
    EXPECT_EQ(Settle(), "");
    EXPECT_TRUE(switching.IsCompleted());
    EXPECT_EQ(Panels.NextOpenAndReturnPanel(), nullptr);
}

TEST_F(PanelsTest, BackClosesOnlyWhatAllowsItAndTellsOfWhatItDidNot) {
    auto& back = Services.Resolve<IBackButtonService>();
    std::vector<BackButtonActionType> unhandled;
    back.OnBackButtonPressed()
        .Subscribe([&unhandled](BackButtonActionType action) { unhandled.push_back(action); })
        .AddTo(Inner.Lifetime());
    const auto pressBack = [this] {
        Services.Resolve<Input>().PressKey(Key::Escape);
        Host.RunFrame();
        Services.Resolve<Input>().ReleaseKey(Key::Escape);
        Host.RunFrame();
    };

    // A press while a panel opens changes nothing.
    Panels.Open<AView>();
    pressBack();
    EXPECT_EQ(Settle(), "A");
    Panels.Open<CView>();
    Settle();
    pressBack();
    EXPECT_EQ(Settle(), "AC");
    // Just one entry, from the press over C. The press during A's opening was not reported at all.
    EXPECT_THAT(unhandled, testing::ElementsAre(BackButtonActionType::Close));

    // As during a tutorial.
    back.SetActive(false);
    // With C gone, A is on top and does allow back, so only the inactive service can keep it open.
    Panels.Close<CView>();
    Settle();
    pressBack();
    EXPECT_EQ(Settle(), "A");
    back.SetActive(true);
    pressBack();
    EXPECT_EQ(Settle(), "");
    EXPECT_THAT(unhandled, testing::SizeIs(1));
}

TEST_F(PanelsTest, BlocksNestAndEndWithAFailedTask) {
    const TaskCompletionSource<int> request;
    const Task<int> answer = Blocker.BlockWhile(request.GetTask());
    // A second block comes and goes while the first still stands, so input must stay blocked.
    Blocker.Remove(Blocker.Block(false));
    EXPECT_TRUE(Blocker.IsBlocking());
    // The failure lifts the block as success would, and still reaches whoever asks for the answer.
    request.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_FALSE(Blocker.IsBlocking());
    EXPECT_THROW(answer.Result(), std::runtime_error);
}

TEST_F(PanelsTest, TheMaskLetsOnlyItsTargetBeTappedAndStepsAsideForPanels) {
    const std::vector<ReactiveButton*> buttons = Show("hud").GetAllInChildren<ReactiveButton>();
    std::string clicks;
    for (ReactiveButton* button : buttons)
        button->OnButtonClicked()
            .Subscribe([&clicks, button] { clicks += button->GetNode().Name(); })
            .AddTo(Inner.Lifetime());

    Services.Resolve<IRaycastMaskBlockerService>().Block(*buttons[0], "step");
    Panels.Open<AView>();
    Settle();
    // The mask is still set here, yet the panel's own button must take the tap.
    Press(Middle(*Inner.Resolve<AView>().CloseButton()));
    EXPECT_EQ(Settle(), "");
    for (const ReactiveButton* button : buttons)
        Press(Middle(*button));
    // Both buttons were pressed once the panel had gone, so the mask is in force again and lets
    // only its target through.
    EXPECT_EQ(clicks, "a");
}

} // namespace

} // namespace brackwold
