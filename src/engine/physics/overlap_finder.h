#pragma once

#include "engine/physics/collider_ticket.h"
#include "engine/physics/layer_matrix.h"

namespace brackwold {

/// Finds what the triggers overlap. Each layer's colliders are kept sorted from left to right, which is nearly free
/// because little changes in a step, and only layers that meet, one of them with triggers, are swept against each
/// other. The others are not even looked at.
class OverlapFinder {
public:
    explicit OverlapFinder(const LayerMatrix& matrix) : _matrix(matrix) {}

    void Add(Collider& collider);

    /// Every overlap that involves a trigger, sorted by `ColliderPair::Order`. Valid until the next call.
    std::span<const ColliderPair> Find();

    void ForEach(LayerMask layers, const std::function<void(Collider&)>& visit) const;

private:
    struct Entry {
        Rect Bounds;
        /// Only good during `Find`.
        Collider* Current = nullptr;
        ColliderTicket Ticket;
    };

    struct Layer {
        std::vector<Entry> Entries;
        /// May be true when there are none.
        bool HasTriggers = false;
        /// False once the bounds have gone unread for a step.
        bool IsInOrder = true;
        /// How many entries were present when they were last looked at.
        std::size_t Checked = 0;
    };

    bool IsSweptWith(int first, int second) const;
    static void Refresh(Layer& layer);
    /// Drops lapsed entries of a layer that is not swept, once they might be many.
    static void Prune(Layer& layer);
    void SweepWithin(std::span<const Entry> entries);
    void SweepBetween(std::span<const Entry> first, std::span<const Entry> second);
    /// None of `later` begins to the left of `entry`.
    void Test(const Entry& entry, std::span<const Entry> later);

    const LayerMatrix& _matrix;
    std::array<Layer, LayerCount> _layers;
    std::vector<ColliderPair> _found;
};

} // namespace brackwold
