#include "engine/physics/overlap_finder.h"

namespace brackwold {
namespace {

bool AreInContact(const Collider& a, const Collider& b) {
    const bool shareBody = a.AttachedBody() && a.AttachedBody() == b.AttachedBody();
    return (a.IsTrigger() || b.IsTrigger()) && !shareBody && a.WorldShape().Overlaps(b.WorldShape());
}

} // namespace

void OverlapFinder::Add(Collider& collider) {
    Layer& layer = _layers.at(static_cast<std::size_t>(collider.Layer()));
    layer.Entries.push_back({{}, nullptr, ColliderTicket(collider)});
    layer.HasTriggers |= collider.IsTrigger();
}

std::span<const ColliderPair> OverlapFinder::Find() {
    _found.clear();
    // A layer of solids that meets no layer with triggers, such as the crowd's bodies, is not swept at all, and so
    // needs no bounds. Its flag can only be wrong the safe way: a trigger sets it as it comes, and it is cleared on
    // refreshing.
    std::array<bool, LayerCount> isSwept{};
    for (int first = 0; first < LayerCount; ++first)
        for (int second = first; second < LayerCount; ++second)
            if (IsSweptWith(first, second))
                isSwept[first] = isSwept[second] = true;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (isSwept[layer])
            Refresh(_layers[layer]);
        else
            Prune(_layers[layer]);
    }

    for (int first = 0; first < LayerCount; ++first) {
        for (int second = first; second < LayerCount; ++second) {
            if (!IsSweptWith(first, second))
                continue;
            if (first == second)
                SweepWithin(_layers[first].Entries);
            else
                SweepBetween(_layers[first].Entries, _layers[second].Entries);
        }
    }
    std::ranges::sort(_found, {}, &ColliderPair::Order);
    return _found;
}

void OverlapFinder::ForEach(LayerMask layers, const std::function<void(Collider&)>& visit) const {
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!layers.Contains(static_cast<LayerHash>(layer)))
            continue;
        const std::vector<Entry>& entries = _layers[layer].Entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            FetchAhead(entries, i);
            if (Collider* collider = entries[i].Ticket.Present())
                visit(*collider);
        }
    }
}

bool OverlapFinder::IsSweptWith(int first, int second) const {
    return _matrix.MetBy(static_cast<LayerHash>(first)).Contains(static_cast<LayerHash>(second)) &&
           (_layers[first].HasTriggers || _layers[second].HasTriggers);
}

void OverlapFinder::Refresh(Layer& layer) {
    // An insertion sort that drops lapsed entries on its way. After a pause the old order is worth nothing.
    std::vector<Entry>& entries = layer.Entries;
    const bool isInOrder = std::exchange(layer.IsInOrder, true);
    layer.HasTriggers = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FetchAhead(entries, i);
        Entry entry = entries[i];
        entry.Current = entry.Ticket.Present();
        if (!entry.Current)
            continue;
        entry.Bounds = entry.Current->Bounds();
        // A NaN would break the order for the whole layer.
        if (std::isnan(entry.Bounds.Min.X))
            entry.Bounds.Min.X = std::numeric_limits<float>::infinity();
        layer.HasTriggers |= entry.Current->IsTrigger();
        std::size_t place = kept++;
        for (; isInOrder && place > 0 && entries[place - 1].Bounds.Min.X > entry.Bounds.Min.X; --place)
            entries[place] = entries[place - 1];
        entries[place] = entry;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    if (!isInOrder)
        std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.Bounds.Min.X; });
    layer.Checked = entries.size();
}

void OverlapFinder::Prune(Layer& layer) {
    layer.IsInOrder = false;
    // Only now and then, so that a layer of thousands that is never swept costs next to nothing.
    if (layer.Entries.size() <= 2 * layer.Checked + 64)
        return;
    std::erase_if(layer.Entries, [](const Entry& entry) { return !entry.Ticket.Present(); });
    layer.Checked = layer.Entries.size();
}

void OverlapFinder::SweepWithin(std::span<const Entry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        Test(entries[i], entries.subspan(i + 1));
}

void OverlapFinder::SweepBetween(std::span<const Entry> first, std::span<const Entry> second) {
    while (!first.empty() && !second.empty()) {
        if (second.front().Bounds.Min.X < first.front().Bounds.Min.X)
            std::swap(first, second);
        Test(first.front(), second);
        first = first.subspan(1);
    }
}

void OverlapFinder::Test(const Entry& entry, std::span<const Entry> later) {
    const Rect bounds = entry.Bounds;
    for (const Entry& other : later) {
        if (other.Bounds.Min.X > bounds.Max.X)
            return;
        // One comparison in place of two, since this branch is the step's hottest and hardest to predict.
        if (std::max(bounds.Min.Y, other.Bounds.Min.Y) <= std::min(bounds.Max.Y, other.Bounds.Max.Y) &&
            AreInContact(*entry.Current, *other.Current))
            _found.push_back(ColliderPair::Of(entry.Ticket, other.Ticket));
    }
}

} // namespace brackwold
