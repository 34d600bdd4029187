/*
 * Drives single interface controls on a small stage: buttons, a selector, speech bubbles, three
 * kinds of list and the model that reports running animations. Most tests put a piece of markup
 * into ControlStage, fetch the control with Get, act on it by presses or direct calls, and advance
 * the stage's own clock before they look at the result. The list tests also keep maps of which
 * view stands for which row, filled when a row is shown and cleared by its disposer, so a view
 * left behind or wired twice is noticed.
 */
#include "engine/scene/scene_bindings.h"
#include "engine/text/label.h"
#include "game/ui/animation_progress_model.h"
#include "game/ui/controls/horizontal_selector.h"
#include "game/ui/lists/carousel_view.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/widgets/speech_bubble.h"
#include "tests/game/ui/panel_fixture.h"

#include <map>

namespace brackwold {

namespace {

/// One canvas with the given content.
struct ControlStage : InterfaceStage {
    // The content becomes the inside of the canvas, while the row and card templates are there for
    // the tests that build a view pool or a carousel from them by name.
    explicit ControlStage(const std::string& content)
        : InterfaceStage({{"templates/stage.xml", "<Canvas>" + content + "</Canvas>"},
                          {"templates/row.xml", R"(<Label height="100"/>)"},
                          {"templates/card.xml", R"(<CarouselItemViewBase size="400"/>)"}}) {}

    // The result is dereferenced unchecked, so the content must hold a T. With several of them,
    // use GetAllInChildren instead.
    template <class T>
    T& Get() {
        return *Top.GetInChildren<T>();
    }

    // Initialized after the base class, so the templates passed to its constructor are in place
    // when the stage is shown.
    Node& Top = Show("stage");
};

TEST(ReactiveButtonTest, AHoldRepeatsFasterAndSwallowsItsClick) {
    ControlStage stage(R"(<ui.button maxCooldown="0.5" minCooldown="0.1"/>)");
    auto& button = stage.Get<ReactiveButton>();
    int clicks = 0;
    int repeats = 0;
    button.OnButtonClicked().Subscribe([&] { ++clicks; }).AddTo(button.Lifetime());
    // Nobody listens for a hold yet, so even a press longer than the first gap of 0.5 seconds
    // still counts as a click.
    stage.Press(stage.Middle(button), 0.7f);
    EXPECT_EQ(clicks, 1);

    // The gaps are 0.5, 0.42, 0.34 and 0.26 seconds.
    button.OnButtonHeld().Subscribe([&] { ++repeats; }).AddTo(button.Lifetime());
    // The four gaps add up to 1.52 seconds, and a fifth, shorter by another 0.08, would end at
    // 1.70. A hold of 1.68 therefore gives exactly four repeats.
    stage.Press(stage.Middle(button), 1.68f);
    EXPECT_EQ(repeats, 4);
    EXPECT_EQ(clicks, 1);
    // Once released, the button must not go on repeating.
    stage.Host.Advance(0.5f);
    EXPECT_EQ(repeats, 4);
}

TEST(ReactiveButtonTest, AnActionRunsOnceAtATimeAndItsFailureFreesTheButton) {
    ControlStage stage("<ui.button/>");
    auto& button = stage.Get<ReactiveButton>();
    // Stays pending until the test ends it, which keeps the first run going while the second press
    // arrives.
    const TaskCompletionSource<> request;
    int runs = 0;
    button
        .OnButtonClickedAsync([&] {
            ++runs;
            return request.GetTask();
        })
        .AddTo(button.Lifetime());
    stage.Press(stage.Middle(button));
    stage.Press(stage.Middle(button));
    EXPECT_EQ(runs, 1);
    // Cancelling ends the run without success; the button must come free then too, or one failed
    // request would lock it.
    request.TrySetCanceled();
    EXPECT_TRUE(button.Interactable());
}

TEST(HorizontalSelectorTest, WrapsOnlyWhenItLoops) {
    for (const bool loops : {false, true}) {
        ControlStage stage(fmt::format(R"(<ui.selector options="a b c" loop="{}"/>)", loops));
        auto& selector = stage.Get<HorizontalSelector>();
        // The selector starts at "a", so one step back either stays there or wraps to "c".
        selector.Previous();
        EXPECT_EQ(stage.Get<Label>().Text(), loops ? "c" : "a");
        selector.ClearOptions();
        // With no options left there is nothing to step to or wrap around, so the index stays at
        // -1 in both modes.
        selector.Next();
        EXPECT_EQ(selector.CurrentOptionIndex().Value(), -1);
    }
}

TEST(SpeechBubbleTest, OneOfAGroupShowsAtATimeAndStaysOnTheScreen) {
    // The list in "each" makes two tiles, one anchored left and one right, with a bubble in each.
    // The right one, with its long text, is the one that could run off the screen.
    ControlStage stage(R"(<Widget with="SpeechBubbleGroup" anchor="fill">
        <ui.tile each="left right" anchor="$item"><ui.speech_bubble label.text="A rather long explanation"/></ui.tile></Widget>)");
    const auto bubbles = stage.Top.GetAllInChildren<SpeechBubbleView>();
    bubbles[0]->Trigger();
    // The argument is how long the bubble stays, in seconds: it is still up after 0.4 and gone
    // after 0.6. The first bubble was given no time and closes because its neighbour opened.
    bubbles[1]->Trigger(0.5f);
    stage.Host.Advance(0.4f);
    EXPECT_FALSE(bubbles[0]->IsActive());
    EXPECT_TRUE(bubbles[1]->IsActive());
    EXPECT_LT(Widget::Of(bubbles[1]->GetNode()).WorldRect().Max.X, stage.Get<Canvas>().WorldRect().Max.X);
    stage.Host.Advance(0.2f);
    EXPECT_FALSE(bubbles[1]->IsActive());
}

TEST(SpeechBubbleTest, TriggerTogglesAndAnEmptiedBubbleCanStillBeHidden) {
    ControlStage stage(R"(<ui.tile><ui.speech_bubble/></ui.tile>)");
    auto& bubble = stage.Get<SpeechBubbleView>();
    // No text has been set yet, so the trigger must not open the bubble.
    bubble.Trigger();
    EXPECT_FALSE(bubble.IsActive());
    bubble.SetText("Opens at chapter 3");
    bubble.Trigger();
    EXPECT_TRUE(bubble.IsActive());
    bubble.Trigger();
    EXPECT_FALSE(bubble.IsActive());

    // Once shown, a bubble whose text is taken away must still go, or it would stay up for good.
    bubble.Trigger(1);
    bubble.SetText("");
    stage.Host.Advance(1.1f);
    EXPECT_FALSE(bubble.IsActive());
}

TEST(ListTest, TenThousandEqualRowsHoldOnlyTheVisibleViews) {
    ControlStage stage(R"(<ScrollContentView size="800,600"><Widget/></ScrollContentView>)");
    BindViewPool<Label>(stage.Services, "row");
    auto& view = stage.Get<ScrollContentView>();
    auto& list = stage.Services.Create<ScrollContentController<Label>>(view);
    list.FillWith([](Label& row, int index) { row.SetText(std::to_string(index)); });
    // One row takes 152 + 20 = 172 units, so four rows reach into the 600 units of the view; a
    // fifth view is held ready below them.
    list.Setup({.ItemHeight = 152, .Spacing = 20, .Total = 10'000});
    EXPECT_THAT(list.ActiveViews(), testing::ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2),
                                                         testing::Key(3), testing::Key(4)));

    // The row asked for lands third from the top, which puts row 5000 at the upper edge of the
    // view.
    list.ScrollToIndex(5002);
    const Label& top = *list.ActiveViews().at(5000);
    EXPECT_EQ(top.Text(), "5000");
    EXPECT_NEAR(top.WorldRect().Max.Y, view.WorldRect().Max.Y, 1);
    // After a jump of thousands of rows the tree still holds five labels, so the views were reused
    // and not added to.
    EXPECT_THAT(stage.Root().GetAllInChildren<Label>(), testing::SizeIs(5));

    list.UpdateTotalCount(0);
    EXPECT_EQ(view.Content().GetNode().ChildCount(), 0);
}

// A pooled view shows another row after each change: it must show that row's text and carry that row's wiring alone.
TEST(ListTest, ARowThatComesGoesOrChangesTouchesOnlyItselfAndViewsNeverKeepAnotherRowsWiring) {
    ControlStage stage(R"(<ScrollContentView size="800,600"><Widget/></ScrollContentView>)");
    BindViewPool<Label>(stage.Services, "row");
    auto& view = stage.Get<ScrollContentView>();
    auto& list = stage.Services.Create<ScrollContentController<Label>>(view);
    std::vector<std::string> entries;
    entries.reserve(22);
    for (int index = 0; index < 20; ++index)
        entries.push_back(std::to_string(index));
    int fills = 0;
    // What each view is wired for now, as a countdown or a tap would be.
    std::map<const Label*, std::string> wired;
    // The disposer belongs to one showing of one row. It must run before the view is filled again,
    // or the check for an existing entry below fails.
    list.FillWith([&](Label& row, int index, IDisposer& whileShown) {
        ++fills;
        row.SetText(entries.at(static_cast<std::size_t>(index)));
        // The message is evaluated only on failure, so its operator[] adds no entry to the map in
        // a passing run.
        EXPECT_FALSE(wired.contains(&row)) << "the view still holds the wiring of " << wired[&row];
        wired[&row] = row.Text();
        whileShown.OnDisposal([&wired, &row] { wired.erase(&row); });
    });
    // The margin adds one row beyond the five views on each side where there is one: six at the
    // top of the list, seven in the middle.
    list.Setup({.ItemHeight = 152, .Spacing = 20, .Total = 20, .Margin = 1});
    // Top to bottom, as the tree holds them; each with its own row's text and wiring.
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Node* child : view.Content().GetNode().Children()) {
            const Label& row = *child->Get<Label>();
            EXPECT_EQ(wired[&row], row.Text());
            texts.push_back(row.Text());
        }
        // The loop finds a view with missing or wrong wiring; the equal sizes also rule out wiring
        // left on a view that is no longer in the tree.
        EXPECT_EQ(wired.size(), texts.size());
        return texts;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("0", "1", "2", "3", "4", "5"));

    const Label* first = list.ActiveViews().at(0);
    // The data must change before the list is told, because InsertRows fills the new row at once
    // and reads entries by the new index.
    entries.insert(entries.begin(), "new");
    fills = 0;
    list.InsertRows(0);
    EXPECT_EQ(fills, 1);
    // The view of the old row 0 moves along to index 1 without a refill, which is why a single
    // fill is enough.
    EXPECT_EQ(list.ActiveViews().at(1), first);
    EXPECT_THAT(shown(), testing::ElementsAre("new", "0", "1", "2", "3", "4"));
    EXPECT_GT(list.ActiveViews().at(0)->WorldRect().Min.Y, first->WorldRect().Max.Y);

    entries.erase(entries.begin() + 2);
    fills = 0;
    list.RemoveRows(2);
    // The rows below move up with their views; the one fill is for "5", which enters at the
    // bottom.
    EXPECT_EQ(fills, 1);
    EXPECT_THAT(shown(), testing::ElementsAre("new", "0", "2", "3", "4", "5"));

    entries[1] = "changed";
    fills = 0;
    list.RefillRow(1);
    // Row 15 is outside the window and has no view, so nothing is filled for it.
    list.RefillRow(15);
    EXPECT_EQ(fills, 1);
    EXPECT_THAT(shown(), testing::ElementsAre("new", "changed", "2", "3", "4", "5"));

    // Far down the views are the same few, each showing and wired for its new row; the distance scrolled stays
    // across a row that comes above.
    list.ScrollToIndex(12);
    EXPECT_THAT(shown(), testing::ElementsAre("9", "10", "11", "12", "13", "14", "15"));
    const float scrolled = view.Scrolled();
    entries.insert(entries.begin(), "newer");
    list.InsertRows(0);
    EXPECT_EQ(view.Scrolled(), scrolled);
    // The window still covers indices 9 to 15, but each entry has moved down by one, so index 9
    // now holds "8".
    EXPECT_THAT(shown(), testing::ElementsAre("8", "9", "10", "11", "12", "13", "14"));

    list.UpdateTotalCount(0);
    EXPECT_TRUE(wired.empty());
}

TEST(ListTest, RowsOfAnyHeightComeAndGoWithTheWindow) {
    ControlStage stage(
        R"(<OptimizedVerticalScrollView size="800,300" spacing="5"><Widget padding="0,10"/></OptimizedVerticalScrollView>)");
    auto& pool = InstantiateViewPool<Label>(stage.Services, "row");
    auto& view = stage.Get<OptimizedVerticalScrollView>();
    std::map<int, Label*> shown;
    for (int index = 0; index < 50; ++index) {
        const auto fill = [&shown, index](Label& row, IDisposer& whileVisible) {
            shown[index] = &row;
            whileVisible.OnDisposal([&shown, index] { shown.erase(index); });
        };
        // Row 1 is given a height of its own; the others take the one measured from the template,
        // 100 units.
        const float height = index == 1 ? 50 : MeasureRow(pool);
        view.AddItem(std::make_shared<OptimizedScrollItemDefinition<Label>>(view.Lifetime(), pool, fill, height));
    }
    EXPECT_EQ(shown.size(), 4u);
    // Above row 2 lie the padding, two rows and two spacings: 10 + 100 + 5 + 50 + 5 = 170. Row 3
    // starts at 275, still within 300, and row 4 at 380, so four are shown.
    EXPECT_NEAR(view.WorldRect().Max.Y - shown.at(2)->WorldRect().Max.Y, 170, 0.1);

    view.ScrollToItemAtIndex(30);
    stage.Host.RunFrame();
    EXPECT_FALSE(shown.contains(0));
    // Scrolling to an item puts its lower edge at the middle of the view.
    EXPECT_NEAR(shown.at(30)->WorldRect().Min.Y, view.WorldRect().Center().Y, 0.1);
    // Clearing must end each visible item's disposer; these erase from the map, so they have to
    // run while it still exists.
    view.Clear();
    EXPECT_TRUE(shown.empty());
}

TEST(CarouselTest, MarksTheCentredItemAndParksTheSurplus) {
    ControlStage stage(R"(<CarouselView width="800" itemViewTemplate="card"><Row/></CarouselView>)");
    auto& carousel = stage.Get<CarouselView>();
    carousel.SetItemViewsAmount(3);
    carousel.GoToPage(2);
    stage.Host.Advance(1);
    EXPECT_FALSE(carousel.Item<CarouselItemViewBase>(0).IsCentered());
    EXPECT_TRUE(carousel.Item<CarouselItemViewBase>(2).IsCentered());

    // Page 2 is the current one and disappears here, so the carousel has to come back to the item
    // that is left.
    carousel.SetItemViewsAmount(1);
    stage.Host.Advance(1);
    EXPECT_EQ(carousel.PageCount(), 1);
    EXPECT_TRUE(carousel.Item<CarouselItemViewBase>(0).IsCentered());
}

TEST(AnimationProgressTest, AnswersOnceAFrameAndOnlyForWhatIsStillRunning) {
    AnimationProgressModel model;
    std::vector<bool> seen;
    const Disposable watching =
        model.AnyAnimationInProgress().Changes().Subscribe([&](bool any) { seen.push_back(any); });
    // Started and removed between two ticks, this animation is never reported.
    model.Remove(model.Start());
    model.Tick();
    const int first = model.Start();
    model.Start();
    model.Remove(first);
    // Removing the same animation twice, or a number that is not running, must not count against
    // the second one, which still runs. The next tick reports true, and the one after it has no
    // change to report.
    model.Remove(first);
    model.Remove(99);
    model.Tick();
    model.Tick();
    EXPECT_THAT(seen, testing::ElementsAre(true));
}

} // namespace

} // namespace brackwold
