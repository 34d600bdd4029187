#include "engine/render/draw_queue.h"

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

#include <cmath>

namespace brackwold {

namespace {

constexpr int ArrivalBits = 24;
constexpr int LayerShift = ArrivalBits + 32;

std::uint64_t KeyOf(const Drawable& drawable, std::size_t arrival) {
    const auto order = static_cast<std::uint64_t>(std::int64_t{drawable.SortingOrder()} - INT32_MIN);
    return static_cast<std::uint64_t>(drawable.GetSortingLayer()) << LayerShift | order << ArrivalBits | arrival;
}

/// Meets nothing, and grows to hold what joins it.
constexpr Rect NothingDrawn{Vec2::Uniform(INFINITY), Vec2::Uniform(-INFINITY)};

Rect Joined(const Rect& one, const Rect& other) {
    return {{std::min(one.Min.X, other.Min.X), std::min(one.Min.Y, other.Min.Y)},
            {std::max(one.Max.X, other.Max.X), std::max(one.Max.Y, other.Max.Y)}};
}

} // namespace

void DrawQueue::Gather(const Node& parent, const Sight& sight) {
    _entries.clear();
    for (const Node* child : parent.Children())
        Visit(*child, sight);
    std::ranges::sort(_entries, {}, &Entry::Key);
}

void DrawQueue::Visit(const Node& node, const Sight& sight) {
    if (!node.IsActiveSelf() || node.DrawablesBelow() == 0)
        return;
    if (const Rect* known = node.DrawnArea()) {
        // A subtree out of sight is passed over whole: most of the pick-ups on a wide field, for instance.
        if (sight.World.Overlaps(*known))
            Walk(node, sight, nullptr);
        return;
    }
    std::optional<Rect> area = NothingDrawn;
    Walk(node, sight, &area);
    if (area)
        node.KeepDrawnArea(*area);
}

void DrawQueue::Walk(const Node& node, const Sight& sight, std::optional<Rect>* area) {
    bool childrenAreTaken = false;
    // Each component looked at is likely a cache miss, so the look ends with the node's last drawable.
    int unseen = node.DrawableCount();
    for (auto component = node.Components().begin(); unseen > 0; ++component) {
        Drawable* drawable = (*component)->AsDrawable();
        if (!drawable)
            continue;
        --unseen;
        childrenAreTaken |= drawable->DrawsChildren();
        if (area && *area && !childrenAreTaken && drawable->HasSteadyBounds() &&
            !IsInCanvasSpace(drawable->GetSortingLayer())) {
            if (const std::optional<Rect> bounds = drawable->LocalBounds()) {
                if (bounds->IsEmpty())
                    continue;
                // The area holds disabled and clear drawables too, since they may show without a move.
                const Rect placed = TransformedBounds(drawable->GetNode().WorldTransform(), *bounds);
                **area = Joined(**area, placed);
                if (drawable->IsEnabled() && drawable->Alpha() > 0 && sight.World.Overlaps(placed))
                    Push(*drawable);
                continue;
            }
        }
        if (area)
            area->reset();
        if (drawable->IsEnabled())
            Offer(*drawable, sight);
    }
    if (childrenAreTaken) {
        if (area)
            area->reset();
        return;
    }
    const std::span<Node* const> children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Nodes lie scattered in memory. Asking for the next one now lets its fetch overlap this one's walk.
        if (i + 1 < children.size())
            __builtin_prefetch(children[i + 1]);
        const Node& child = *children[i];
        Visit(child, sight);
        if (area && *area && child.IsActiveSelf() && child.DrawablesBelow() > 0) {
            if (const Rect* below = child.DrawnArea())
                **area = Joined(**area, *below);
            else
                area->reset();
        }
    }
}

void DrawQueue::Offer(Drawable& drawable, const Sight& sight) {
    if (drawable.Alpha() <= 0)
        return;
    if (const std::optional<Rect> bounds = drawable.LocalBounds()) {
        const Rect& area = IsInCanvasSpace(drawable.GetSortingLayer()) ? sight.Canvas : sight.World;
        if (bounds->IsEmpty() || !area.Overlaps(TransformedBounds(drawable.GetNode().WorldTransform(), *bounds)))
            return;
    }
    Push(drawable);
}

void DrawQueue::Push(Drawable& drawable) {
    _entries.push_back({KeyOf(drawable, _entries.size()), &drawable});
}

void DrawQueue::Draw(DrawList& list, bool inCanvasSpace) const {
    // The layers in canvas space come last, so each space is one run of the entries, found without a look at them.
    const auto canvas = std::ranges::partition_point(_entries, [](const Entry& entry) {
        return !IsInCanvasSpace(static_cast<SortingLayer>(entry.Key >> LayerShift));
    });
    for (const Entry& entry : inCanvasSpace ? std::ranges::subrange(canvas, _entries.end())
                                            : std::ranges::subrange(_entries.begin(), canvas))
        entry.Item->Draw(list, entry.Item->GetNode().WorldTransform());
}

} // namespace brackwold
