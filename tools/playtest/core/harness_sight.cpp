#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/lists/scroll_content_view.h"
#include "playtest/core/harness.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr float TapPatienceSeconds = 10;

/// The last step is the node's own name; each step before it is that of some node further up. Gives how many nodes
/// the path passes over on its way up, fewest first, or nothing when the node is not on it.
std::optional<int> PathSlack(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1))
        return std::nullopt;
    if (slash == std::string_view::npos)
        return 0;
    std::optional<int> least;
    int skipped = 0;
    for (const Node* above = node.Parent(); above; above = above->Parent(), ++skipped)
        if (const std::optional<int> slack = PathSlack(*above, path.substr(0, slash)))
            least = std::min(least.value_or(*slack + skipped), *slack + skipped);
    return least;
}

bool HasPath(const Node& node, std::string_view path) {
    return PathSlack(node, path).has_value();
}

/// Those that a player can reach, foremost first: a panel in front of another covers the names beneath it, as a player
/// can neither read nor tap them there. On one canvas, the nodes that a path names most closely come first:
/// "button/label" is the button's own label before that of a tag inside it.
std::vector<Node*> WidgetsCalled(const CanvasSystem& canvases, std::string_view name, bool evenCovered = false) {
    struct Match {
        const Node* Canvas;
        int Slack;
        Node* Found;
    };
    std::vector<Match> found;
    const CoverTest cover(canvases);
    for (const VisibleWidget& widget : ListVisibleWidgets(canvases)) {
        Node& node = widget.Source->GetNode();
        std::optional<int> slack = widget.Text == name ? 0 : PathSlack(node, name);
        if (slack && (evenCovered || cover.IsUncovered(*widget.Source)))
            found.push_back({OutermostCanvas(node), *slack, &node});
    }
    std::ranges::reverse(found);
    std::vector<const Node*> layers;
    for (const Match& match : found)
        if (std::ranges::find(layers, match.Canvas) == layers.end())
            layers.push_back(match.Canvas);
    const auto layer = [&layers](const Match& match) {
        return std::ranges::find(layers, match.Canvas) - layers.begin();
    };
    std::ranges::stable_sort(found, [&](const Match& a, const Match& b) {
        return std::pair(layer(a), a.Slack) < std::pair(layer(b), b.Slack);
    });
    std::vector<Node*> nodes;
    nodes.reserve(found.size());
    for (const Match& match : found)
        nodes.push_back(match.Found);
    return nodes;
}

/// Brings the first widget of that name into view, on the foremost canvas that has one and that a panel in front leaves
/// to the player.
void ScrollToWidgetCalled(const CanvasSystem& canvases, std::string_view name) {
    const CoverTest cover(canvases);
    std::vector<Canvas*> screens = canvases.ScreenCanvases();
    std::erase_if(screens, [&](const Canvas* canvas) { return !cover.IsUncovered(*canvas); });
    for (auto canvas = screens.rbegin(); canvas != screens.rend(); ++canvas)
        for (const Widget* widget : (*canvas)->GetNode().GetAllInChildren<Widget>())
            if (widget->IsActive() && (HasPath(widget->GetNode(), name) || widget->ShownText() == name))
                return ScrollIntoView(*widget);
    // A long list makes views only for the rows in sight, so the widget may not be made yet: as a player would, turn
    // the foremost such list on by most of a window, and from the end back to the top, until it shows up.
    for (auto canvas = screens.rbegin(); canvas != screens.rend(); ++canvas) {
        for (ScrollView* list : (*canvas)->GetNode().GetAllInChildren<ScrollView>()) {
            const bool isLong =
                dynamic_cast<OptimizedVerticalScrollView*>(list) || dynamic_cast<ScrollContentView*>(list);
            if (!isLong || !list->IsActive() || !list->CanScroll() || !cover.IsUncovered(*list))
                continue;
            const float before = list->Scrolled();
            list->ScrollTo(before + list->Height() * 0.8f);
            if (list->Scrolled() <= before)
                list->ScrollTo(0);
            return;
        }
    }
}

Node* FindOnField(Node& node, std::string_view path) {
    if (!node.IsActive() || node.Get<Widget>())
        return nullptr;
    if (HasPath(node, path))
        return &node;
    for (Node* child : node.Children())
        if (Node* found = FindOnField(*child, path))
            return found;
    return nullptr;
}

/// Where a tap would reach the node now, and whether the control there would act on it.
struct Reached {
    Vec2 Point;
    bool TakesTaps = true;
};

/// Nothing while a list beneath the node still moves, as a tap there would only stop it.
std::optional<Reached> ReachNow(const CanvasSystem& canvases, const Node& node) {
    const std::optional<Vec2> point = FindTapPoint(canvases, node);
    if (!point)
        return std::nullopt;
    const Widget* hit = canvases.HitTest(canvases.GetScreen().ToCanvas(*point));
    if (CatcherOf(hit))
        return std::nullopt;
    const Component* control = ControlOf(hit);
    return Reached{*point, !control || TakesTaps(*control)};
}

/// A covered widget is listed, marked so, as a panel in front leaves it to be seen dimly at most: no step finds it.
std::string Describe(const VisibleWidget& widget, const Screen& screen, const CoverTest& cover) {
    std::string line = std::string(static_cast<std::size_t>(widget.Depth) * 2, ' ') + widget.Source->GetNode().Name();
    if (!widget.Text.empty())
        line += fmt::format(" {:?}", widget.Text);
    if (widget.IsControl) {
        const Vec2 middle = widget.Bounds.Center();
        line += fmt::format(" [{} at {:.0f} {:.0f}]", widget.IsInteractable ? "control" : "disabled", middle.X,
                            screen.Size().Y - middle.Y);
    }
    if (widget.IsOverflowing)
        line += " [does not fit]";
    return cover.IsUncovered(*widget.Source) ? line : line + " [covered]";
}

Node* FindIn(const Harness& game, std::string_view node, bool evenCovered) {
    const std::vector<Node*> widgets = WidgetsCalled(game.Resolve<CanvasSystem>(), node, evenCovered);
    return widgets.empty() ? FindOnField(game.Resolve<SceneTree>().Root(), node) : widgets.front();
}

bool ShowsIn(const Harness& game, std::string_view text, bool evenCovered) {
    const CanvasSystem& canvases = game.Resolve<CanvasSystem>();
    const CoverTest cover(canvases);
    return std::ranges::any_of(ListVisibleWidgets(canvases), [&](const VisibleWidget& widget) {
        return widget.Text.find(text) != text.npos && (evenCovered || cover.IsUncovered(*widget.Source));
    });
}

} // namespace

Vec2 Harness::Reach(std::string_view node) {
    return Reach(node, false);
}

Vec2 Harness::Reach(std::string_view node, bool mustTakeTaps) {
    std::optional<Vec2> point;
    bool isDisabled = false;
    const auto isReachable = [&] {
        const CanvasSystem& canvases = Resolve<CanvasSystem>();
        if (WidgetsCalled(canvases, node).empty())
            ScrollToWidgetCalled(canvases, node);
        isDisabled = false;
        return std::ranges::any_of(WidgetsCalled(canvases, node), [&](const Node* candidate) {
            const std::optional<Reached> reached = ReachNow(canvases, *candidate);
            if (!reached)
                return false;
            point = reached->Point;
            isDisabled = mustTakeTaps && !reached->TakesTaps;
            return !isDisabled;
        });
    };
    try {
        WaitUntil(isReachable, fmt::format("'{}' to come within reach", node), TapPatienceSeconds);
    } catch (const PlaytestFailure&) {
        if (!isDisabled)
            throw;
        throw PlaytestFailure(fmt::format("'{}' stayed disabled for {} s, and a tap on it would do nothing. The screen "
                                          "shows:\n{}",
                                          node, TapPatienceSeconds, Tree()));
    }
    return *point;
}

bool Harness::IsDisabled(std::string_view node) const {
    const CanvasSystem& canvases = Resolve<CanvasSystem>();
    bool isReached = false;
    for (const Node* candidate : WidgetsCalled(canvases, node)) {
        if (const std::optional<Reached> reached = ReachNow(canvases, *candidate)) {
            if (reached->TakesTaps)
                return false;
            isReached = true;
        }
    }
    return isReached;
}

Node* Harness::Find(std::string_view node) const {
    return FindIn(*this, node, true);
}

Node* Harness::FindInSight(std::string_view node) const {
    return FindIn(*this, node, false);
}

bool Harness::Shows(std::string_view text) const {
    return ShowsIn(*this, text, true);
}

bool Harness::ShowsInSight(std::string_view text) const {
    return ShowsIn(*this, text, false);
}

std::string Harness::Tree() const {
    std::string tree;
    const CanvasSystem& canvases = Resolve<CanvasSystem>();
    const CoverTest cover(canvases);
    for (const VisibleWidget& widget : ListVisibleWidgets(canvases))
        tree += Describe(widget, canvases.GetScreen(), cover) + '\n';
    return tree;
}

} // namespace brackwold
