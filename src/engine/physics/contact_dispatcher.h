#pragma once

#include "engine/physics/collider_ticket.h"

namespace brackwold {

/// Turns each step's overlaps into enter and exit calls, and keeps the two in balance whatever the listeners do.
class ContactDispatcher {
public:
    /// Takes all present overlaps, sorted by `ColliderPair::Order`.
    void ReportOverlaps(std::span<const ColliderPair> pairs);
    static void ReportBumps(std::span<const Bump> bumps);

    /// Reports the exits of a collider that will be gone before the next step.
    void EndOverlapsOf(Collider& collider);
    /// Whether some overlap is open, or has ended and is yet to be told.
    bool HasOverlaps() const { return !_present.empty() || !_ended.empty(); }

private:
    enum class Stage { New, Open, Closed };

    struct Overlap {
        ColliderPair Pair;
        Stage Progress = Stage::New;
    };

    void Merge(std::span<const ColliderPair> pairs);
    static void Open(Overlap& overlap);
    static void Close(Overlap& overlap);
    static void FindListeners(Collider& collider);

    /// These change size only in `Merge`, never while listeners run.
    std::vector<Overlap> _present;
    std::vector<Overlap> _ended;
    std::vector<Overlap> _previous;
};

} // namespace brackwold
