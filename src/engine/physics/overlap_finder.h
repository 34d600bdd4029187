#pragma once

#include "engine/physics/collider_ticket.h"
#include "engine/physics/layer_matrix.h"

namespace brackwold {

/// Finds what the triggers overlap. Each layer's colliders are kept sorted from left to right, which is nearly free
/// because little changes in a step, and only layers that meet are swept against each other.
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
        bool HasTriggers = false;
    };

    static void Refresh(Layer& layer);
    void SweepWithin(std::span<const Entry> entries);
    void SweepBetween(std::span<const Entry> first, std::span<const Entry> second);
    /// None of `later` begins to the left of `entry`.
    void Test(const Entry& entry, std::span<const Entry> later);

    const LayerMatrix& _matrix;
    std::array<Layer, LayerCount> _layers;
    std::vector<ColliderPair> _found;
};

} // namespace brackwold
