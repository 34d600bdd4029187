#pragma once

#include "base/collections/prefetch.h"
#include "engine/physics/collider.h"

namespace brackwold {

/// One unbroken stay of a collider in the world. The world's lists hold tickets and drop those that have lapsed as
/// they go, so leaving costs nothing, and a pooled collider that comes back within a step counts as a new one.
struct ColliderTicket {
    Handle<Collider> Holder;
    /// Grows with every stay, and so gives contacts an order that does not depend on addresses.
    std::uint32_t Serial = 0;
    /// Only to be fetched ahead: they may point at a collider and a node that are gone.
    const Collider* Address = nullptr;
    const Node* NodeAddress = nullptr;

    explicit ColliderTicket(Collider& collider)
        : Holder(&collider), Serial(collider._serial), Address(&collider), NodeAddress(&collider.GetNode()) {}

    /// Null once the stay is over.
    Collider* Present() const {
        Collider* collider = Holder.Get();
        return collider && collider->_serial == Serial ? collider : nullptr;
    }

    /// Asks for the collider's memory and its node's transform, to come in while other work is done.
    void Fetch() const {
        PrefetchBytes(Address, sizeof(Component) + 192);
        // Only the address: the node may be gone.
        const auto* node = reinterpret_cast<const char*>(NodeAddress);
        __builtin_prefetch(node);
        __builtin_prefetch(node + 64);
    }
};

/// Colliders and their nodes lie apart on the heap. In a walk over many tickets each is asked for some steps before
/// it is needed.
template <class Items>
void FetchAhead(const Items& items, std::size_t index) {
    constexpr std::size_t Ahead = 12;
    if (index + Ahead < items.size())
        items[index + Ahead].Ticket.Fetch();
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
