#pragma once

#include "engine/physics/collider.h"

namespace brackwold {

/// One unbroken stay of a collider in the world. The world's lists hold tickets and drop those that have lapsed as
/// they go, so leaving costs nothing, and a pooled collider that comes back within a step counts as a new one.
struct ColliderTicket {
    Handle<Collider> Holder;
    /// Grows with every stay, and so gives contacts an order that does not depend on addresses.
    std::uint32_t Serial = 0;
    /// Only to be fetched ahead: it may point at a collider that is gone.
    const Collider* Address = nullptr;

    explicit ColliderTicket(Collider& collider) : Holder(&collider), Serial(collider._serial), Address(&collider) {}

    /// Null once the stay is over.
    Collider* Present() const {
        Collider* collider = Holder.Get();
        return collider && collider->_serial == Serial ? collider : nullptr;
    }

    /// Asks for the collider's memory, to come in while other work is done.
    void Fetch() const { __builtin_prefetch(Address); }
    /// Asks for its node's, once the collider itself has come in.
    void FetchNode() const {
        if (const Collider* collider = Present())
            __builtin_prefetch(&collider->GetNode());
    }
};

/// Colliders and their nodes lie apart on the heap. In a walk over many tickets each is asked for a few steps before
/// it is needed, its node once the collider has come.
template <class Items>
void FetchAhead(const Items& items, std::size_t index) {
    constexpr std::size_t Ahead = 8;
    if (index + Ahead < items.size())
        items[index + Ahead].Ticket.Fetch();
    if (index + Ahead / 2 < items.size())
        items[index + Ahead / 2].Ticket.FetchNode();
}

/// Two colliders in contact, the one that came first into the world first.
struct ColliderPair {
    ColliderTicket First;
    ColliderTicket Second;

    static ColliderPair Of(const ColliderTicket& a, const ColliderTicket& b) {
        return a.Serial < b.Serial ? ColliderPair{a, b} : ColliderPair{b, a};
    }
    std::uint64_t Order() const { return std::uint64_t{First.Serial} << 32 | Second.Serial; }
    bool IsPresent() const { return First.Present() && Second.Present(); }
};

/// Two solid colliders that began to touch. The normal points from the first to the second.
struct Bump {
    ColliderPair Pair;
    Vec2 Point;
    Vec2 Normal;
};

} // namespace brackwold
