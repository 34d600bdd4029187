/*
 * Compares each step's overlaps with those of the step before and tells listeners what began and
 * what ended. `ReportOverlaps` merges the two lists, closes what has ended, then opens what is
 * new. An overlap's stage goes from `New` to `Open` to `Closed`, and exits are sent only from
 * `Open`, so an enter that was left out has no exit either. `EndOverlapsOf` can close an overlap
 * early, even while listeners are being told of it.
 */
#include "engine/physics/contact_dispatcher.h"

#include "base/log/log.h"
#include "engine/physics/contact_listeners.h"

namespace brackwold {
namespace {

template <class Listener>
using Listeners = std::vector<std::pair<Handle<Component>, Listener*>>;

template <class Listener>
void CollectNearest(const Node& start, Listeners<Listener>& listeners) {
    listeners.clear();
    // The climb stops after the first node that has a listener, but takes all the listeners on
    // that node.
    for (const Node* node = &start; node && listeners.empty(); node = node->Parent())
        for (Component* component : node->Components())
            if (auto* listener = dynamic_cast<Listener*>(component))
                listeners.emplace_back(component, listener);
}

template <class Listener, class Call>
void Tell(const Listeners<Listener>& listeners, Call call) {
    for (const auto& [component, listener] : listeners) {
        // Checked before each call, as an earlier listener may have destroyed this one.
        if (component && !component->GetNode().IsDestroyed())
            RunGuarded("Contact listener", [&] { call(*listener); });
    }
}

} // namespace

void ContactDispatcher::ReportOverlaps(std::span<const ColliderPair> pairs) {
    Merge(pairs);
    for (Overlap& overlap : _ended)
        Close(overlap);
    for (Overlap& overlap : _present)
        if (overlap.Progress == Stage::New && overlap.Pair.IsPresent())
            Open(overlap);
}

void ContactDispatcher::ReportBumps(std::span<const Bump> bumps) {
    const auto tell = [](Collider& collider, const Collision& collision) {
        FindListeners(collider);
        Tell(collider._collisionListeners, [&](ICollisionListener& listener) { listener.OnCollisionEnter(collision); });
    };
    for (const Bump& bump : bumps) {
        Collider* first = bump.Pair.First.Present();
        Collider* second = bump.Pair.Second.Present();
        if (first && second) {
            // The bump's normal leads from first to second. If it is 1,0 the first is told -1,0
            // and the second 1,0, each pointing away from the other.
            tell(*first, {second, bump.Point, -bump.Normal});
            tell(*second, {first, bump.Point, bump.Normal});
        }
    }
}

void ContactDispatcher::EndOverlapsOf(Collider& collider) {
    if (collider._openOverlaps == 0)
        return;
    for (std::vector<Overlap>* overlaps : {&_ended, &_present})
        for (Overlap& overlap : *overlaps)
            if (overlap.Pair.First.Holder.Get() == &collider || overlap.Pair.Second.Holder.Get() == &collider)
                Close(overlap);
}

// Both lists must be sorted and hold no pair twice, since one pass walks them together. If serials
// 1-2, 1-4 and 3-5 were present and now 1-4 and 3-6 are, then 1-2 and 3-5 end, 1-4 keeps its stage
// and 3-6 is new.
void ContactDispatcher::Merge(std::span<const ColliderPair> pairs) {
    std::swap(_present, _previous);
    _present.clear();
    _ended.clear();
    auto previous = _previous.begin();
    for (const ColliderPair& pair : pairs) {
        while (previous != _previous.end() && previous->Pair.Order() < pair.Order())
            _ended.push_back(*previous++);
        const bool goesOn = previous != _previous.end() && previous->Pair.Order() == pair.Order();
        _present.push_back(goesOn ? *previous++ : Overlap{pair});
    }
    _ended.insert(_ended.end(), previous, _previous.end());
}

void ContactDispatcher::Open(Overlap& overlap) {
    Collider& first = *overlap.Pair.First.Holder;
    Collider& second = *overlap.Pair.Second.Holder;
    overlap.Progress = Stage::Open;
    for (Collider* collider : {&first, &second}) {
        ++collider->_openOverlaps;
        FindListeners(*collider);
    }
    // Both sides are told even if the first switches itself off: a bullet that ends on the hero has still hit.
    Tell(first._triggerListeners, [&](ITriggerListener& listener) { listener.OnTriggerEnter(second); });
    // A listener of the first side may have closed the overlap by now, and an enter must not
    // follow its exit.
    if (overlap.Progress == Stage::Open)
        Tell(second._triggerListeners, [&](ITriggerListener& listener) { listener.OnTriggerEnter(first); });
}

void ContactDispatcher::Close(Overlap& overlap) {
    Collider* first = overlap.Pair.First.Holder.Get();
    Collider* second = overlap.Pair.Second.Holder.Get();
    // Marked closed before anyone is told, so a nested call cannot send the exits twice.
    if (std::exchange(overlap.Progress, Stage::Closed) != Stage::Open || !first || !second)
        return;
    --first->_openOverlaps;
    --second->_openOverlaps;
    Tell(first->_triggerListeners, [&](ITriggerListener& listener) { listener.OnTriggerExit(*second); });
    Tell(second->_triggerListeners, [&](ITriggerListener& listener) { listener.OnTriggerExit(*first); });
}

void ContactDispatcher::FindListeners(Collider& collider) {
    if (std::exchange(collider._knowsListeners, true))
        return;
    CollectNearest(collider.GetNode(), collider._triggerListeners);
    // A solid collider needs both lists, as it can overlap triggers too.
    if (!collider.IsTrigger())
        CollectNearest(collider.GetNode(), collider._collisionListeners);
}

} // namespace brackwold
