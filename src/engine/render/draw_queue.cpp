#include "engine/render/draw_queue.h"

#include "base/collections/prefetch.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

#include <cmath>

namespace brackwold {

namespace {

constexpr int ArrivalBits = 24;
constexpr int LayerShift = ArrivalBits + 32;
/// How many nodes or entries ahead the walks ask for what they will read.
constexpr std::size_t Ahead = 8;
/// How many entries ahead the painting asks for a drawable's first line; a third and two thirds of the way it asks for
/// the rest of what it reads.
constexpr std::size_t PaintAhead = 12;

std::uint64_t KeyOf(const Drawable& drawable, std::size_t arrival) {
    const auto order = static_cast<std::uint64_t>(std::int64_t{drawable.SortingOrder()} - INT32_MIN);
    return static_cast<std::uint64_t>(drawable.GetSortingLayer()) << LayerShift | order << ArrivalBits | arrival;
}

/// Asks for what a walk over the children will read: each node some way ahead, then the first lines of its lone
/// drawable, which the walk reads in place of the subtree, and last that drawable's node.
void AskAhead(std::span<Node* const> children, std::size_t i) {
    constexpr std::size_t DrawableBytes = 320;
    if (i + Ahead < children.size())
        children[i + Ahead]->Prefetch();
    if (i + Ahead / 2 < children.size()) {
        if (const Component* lone = children[i + Ahead / 2]->LoneDrawable())
            PrefetchBytes(lone, DrawableBytes);
    }
    if (i + Ahead / 4 < children.size()) {
        if (const Component* lone = children[i + Ahead / 4]->LoneDrawable())
            lone->GetNode().Prefetch();
    }
}

/// Meets nothing, and grows to hold what joins it.
constexpr Rect NothingDrawn{Vec2::Uniform(INFINITY), Vec2::Uniform(-INFINITY)};

} // namespace

/// What the walk learns of a subtree whose area it must find again.
struct DrawQueue::Found {
    bool Known = true;
    Rect Area = NothingDrawn;
    /// Of the drawables that show anything: none, one, or 2 for more.
    int Count = 0;
    Drawable* Lone = nullptr;

    void Join(const Rect& area, Drawable* lone, int count) {
        Area = {{std::min(Area.Min.X, area.Min.X), std::min(Area.Min.Y, area.Min.Y)},
                {std::max(Area.Max.X, area.Max.X), std::max(Area.Max.Y, area.Max.Y)}};
        Count = std::min(Count + count, 2);
        Lone = Count != 1 ? nullptr : lone ? lone : Lone;
    }
};

void DrawQueue::Gather(const Node& parent, const Sight& sight) {
    _entries.clear();
    const std::span<Node* const> children = parent.Children();
    for (std::size_t i = 0; i < std::min(Ahead, children.size()); ++i)
        children[i]->Prefetch();
    for (std::size_t i = 0; i < children.size(); ++i) {
        AskAhead(children, i);
        Visit(*children[i], sight);
    }
    Sort();
}

// The entries arrive in tree order and a frame holds few pairs of layer and order, so a count of each pair places
// every entry at once, where a comparing sort would look at each many times.
void DrawQueue::Sort() {
    constexpr std::size_t MostRanks = 64;
    const auto rankOf = [](const Entry& entry) { return entry.Key >> ArrivalBits; };
    const auto find = [&](std::uint64_t rank) { return std::ranges::lower_bound(_ranks, rank, {}, &Rank::Value); };
    _ranks.clear();
    // Neighbours in the tree mostly share a pair, so the last one found is tried first.
    Rank* last = nullptr;
    for (const Entry& entry : _entries) {
        const std::uint64_t rank = rankOf(entry);
        if (!last || last->Value != rank) {
            auto found = find(rank);
            if (found == _ranks.end() || found->Value != rank) {
                if (_ranks.size() == MostRanks) {
                    std::ranges::sort(_entries, {}, &Entry::Key);
                    return;
                }
                found = _ranks.insert(found, {rank, 0});
            }
            last = &*found;
        }
        ++last->Count;
    }
    std::size_t place = 0;
    for (Rank& each : _ranks)
        place += std::exchange(each.Count, place);
    _sorted.resize(_entries.size());
    last = nullptr;
    for (const Entry& entry : _entries) {
        if (const std::uint64_t rank = rankOf(entry); !last || last->Value != rank)
            last = &*find(rank);
        _sorted[last->Count++] = entry;
    }
    _entries.swap(_sorted);
}

void DrawQueue::Visit(const Node& node, const Sight& sight) {
    if (!node.IsActiveSelf() || node.DrawablesBelow() == 0)
        return;
    if (!node.DrawnArea()) {
        // A subtree that has moved but still holds one drawable, such as an enemy walking, has that one's bounds for
        // its area, and is not walked either.
        if (auto* lone = static_cast<Drawable*>(node.LoneDrawable())) {
            if (const std::optional<Rect> bounds = lone->LocalBounds())
                node.KeepDrawnArea(TransformedBounds(lone->GetNode().WorldTransform(), *bounds), lone);
        }
    }
    if (const Rect* known = node.DrawnArea()) {
        // A subtree out of sight is passed over whole, and one of a single drawable, such as a pick-up, is not walked.
        if (!sight.World.Overlaps(*known))
            return;
        if (Component* lone = node.LoneDrawable()) {
            auto& drawable = static_cast<Drawable&>(*lone);
            if (drawable.IsEnabled() && drawable.Alpha() > 0)
                Push(drawable);
        } else {
            Walk(node, sight, nullptr);
        }
        return;
    }
    Found found;
    Walk(node, sight, &found);
    if (found.Known)
        node.KeepDrawnArea(found.Area, found.Lone);
}

void DrawQueue::Walk(const Node& node, const Sight& sight, Found* found) {
    // A node with no drawables of its own leaves its components, and the cache line that points to them, unread.
    if (node.DrawableCount() > 0 && OfferOwn(node, sight, found)) {
        if (found)
            found->Known = false;
        return;
    }
    // Nodes lie scattered in memory. Asking for those ahead lets their fetches overlap each other and this walk.
    const std::span<Node* const> children = node.Children();
    for (std::size_t i = 0; i < std::min(Ahead, children.size()); ++i)
        children[i]->Prefetch();
    for (std::size_t i = 0; i < children.size(); ++i) {
        AskAhead(children, i);
        const Node& child = *children[i];
        Visit(child, sight);
        if (found && found->Known && child.IsActiveSelf() && child.DrawablesBelow() > 0) {
            if (const Rect* below = child.DrawnArea()) {
                auto* lone = static_cast<Drawable*>(child.LoneDrawable());
                found->Join(*below, lone, lone ? 1 : *below == NothingDrawn ? 0 : 2);
            } else {
                found->Known = false;
            }
        }
    }
}

bool DrawQueue::OfferOwn(const Node& node, const Sight& sight, Found* found) {
    bool childrenAreTaken = false;
    // Each component looked at is likely a cache miss, so the look ends with the node's last drawable.
    int unseen = node.DrawableCount();
    for (auto component = node.Components().begin(); unseen > 0; ++component) {
        Drawable* drawable = (*component)->AsDrawable();
        if (!drawable)
            continue;
        --unseen;
        childrenAreTaken |= drawable->DrawsChildren();
        if (found && found->Known && !childrenAreTaken && drawable->HasSteadyBounds() &&
            !IsInCanvasSpace(drawable->GetSortingLayer())) {
            if (const std::optional<Rect> bounds = drawable->LocalBounds()) {
                if (bounds->IsEmpty())
                    continue;
                // The area holds disabled and clear drawables too, since they may show without a move.
                const Rect placed = TransformedBounds(drawable->GetNode().WorldTransform(), *bounds);
                found->Join(placed, drawable, 1);
                if (drawable->IsEnabled() && drawable->Alpha() > 0 && sight.World.Overlaps(placed))
                    Push(*drawable);
                continue;
            }
        }
        if (found)
            found->Known = false;
        if (drawable->IsEnabled())
            Offer(*drawable, sight);
    }
    return childrenAreTaken;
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
    _entries.push_back({KeyOf(drawable, _entries.size()), &drawable, &drawable.GetNode()});
}

void DrawQueue::Draw(DrawList& list, bool inCanvasSpace) const {
    // The layers in canvas space come last, so each space is one run of the entries, found without a look at them.
    const auto canvas = std::ranges::partition_point(_entries, [](const Entry& entry) {
        return !IsInCanvasSpace(static_cast<SortingLayer>(entry.Key >> LayerShift));
    });
    // Only canvases hide the whole screen, and there are few of them, so the last that does is looked for backwards.
    const auto hider = std::find_if(_entries.rbegin(), std::make_reverse_iterator(canvas),
                                    [](const Entry& entry) { return entry.Item->HidesAllBefore(); });
    const auto shown = hider == std::make_reverse_iterator(canvas) ? canvas : std::prev(hider.base());
    const std::span<const Entry> run = inCanvasSpace     ? std::span(shown, _entries.end())
                                       : shown == canvas ? std::span(_entries.begin(), canvas)
                                                         : std::span<const Entry>();
    // The entries are in painting order, which is not the order of memory: each drawable and its node would be a miss.
    // Asking ahead lets the fetches overlap the painting: first for the drawable's first line and its node, then, once
    // those are in, for the drawable's other fields, and last for what they point to.
    for (std::size_t asked = 0; asked < run.size() + PaintAhead; ++asked) {
        if (asked < run.size()) {
            __builtin_prefetch(run[asked].Item);
            run[asked].Place->Prefetch();
        }
        if (const std::size_t i = asked - PaintAhead / 3; asked >= PaintAhead / 3 && i < run.size())
            run[i].Item->PrefetchDrawing(false);
        if (const std::size_t i = asked - 2 * PaintAhead / 3; asked >= 2 * PaintAhead / 3 && i < run.size())
            run[i].Item->PrefetchDrawing(true);
        if (const std::size_t i = asked - PaintAhead; asked >= PaintAhead && i < run.size())
            run[i].Item->Draw(list, run[i].Place->WorldTransform());
    }
}

} // namespace brackwold
