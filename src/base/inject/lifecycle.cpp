/*
 * Keeps ordered lists of tick targets and calls the awake ones in their frame phase. Tickables
 * hands out a TickSlot for a target, and Start connects its three lists to the frame streams. A
 * list keeps an entry and its slot state at the same index, and the state points back to the list
 * until it is disposed or the list closes. Removal only blanks the entry; Compact closes the gaps
 * when no pass is running.
 */
#include "base/inject/lifecycle.h"

#include "base/lifetime/disposer.h"
#include "base/log/log.h"
#include "base/reactive/frame_streams.h"

namespace brackwold {
namespace detail {
namespace {

/// How many awake entries ahead of the one ticking are fetched.
constexpr std::size_t FetchAhead = 4;

} // namespace

class TickSlotState final : public Disposable::State {
public:
    void SetAwake(bool isAwake) const {
        if (List)
            List->_entries[Index].IsAwake = isAwake;
    }

    TickList* List = nullptr;
    std::size_t Index = 0;

private:
    void OnDispose() override {
        if (TickList* list = std::exchange(List, nullptr))
            list->Remove(Index);
    }
};

TickList::~TickList() {
    Close();
}

std::shared_ptr<TickSlotState> TickList::Add(void* target) {
    auto slot = std::make_shared<TickSlotState>();
    // The slot has no List yet, so disposing it removes nothing from this list.
    if (_isClosed) {
        slot->Dispose();
        return slot;
    }
    slot->List = this;
    slot->Index = _entries.size();
    _entries.push_back({.Target = target, .IsAwake = true});
    _slots.push_back(slot);
    return slot;
}

void TickList::Pass(void (*tick)(void*)) {
    ++_passDepth;
    const std::size_t count = _entries.size();
    // The first entry not yet considered for fetching, so that none is fetched twice: index 0
    // looks at 1 to 4, index 1 only at 5.
    std::size_t ahead = 0;
    for (std::size_t index = 0; index < count; ++index) {
        // The entries may move while a target ticks, so nothing is held across the call.
        for (ahead = std::max(ahead, index + 1); ahead < count && ahead <= index + FetchAhead; ++ahead) {
            if (const Entry& next = _entries[ahead]; next.IsAwake)
                __builtin_prefetch(next.Target);
        }
        // Read just before the call, so a tick can put to sleep or remove a later target in the
        // same pass.
        if (const Entry& entry = _entries[index]; entry.IsAwake)
            RunGuarded("Tick", [&] { tick(entry.Target); });
    }
    // Only the outermost pass compacts, since moving entries in a nested one would shift the
    // indices of the outer.
    if (--_passDepth == 0 && _hasGaps)
        Compact();
}

void TickList::Close() {
    _isClosed = true;
    // Taken first, since disposing a slot may run code that looks at this list.
    std::vector<std::shared_ptr<TickSlotState>> slots;
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (_slots[index]) {
            // Cut off first, so that disposing the slot below does not come back to Remove.
            _slots[index]->List = nullptr;
            slots.push_back(std::exchange(_slots[index], nullptr));
        }
        // Blanked in place, because a running pass still counts up to the old size.
        _entries[index] = {.Target = nullptr, .IsAwake = false};
    }
    _hasGaps = !_entries.empty();
    if (_passDepth == 0)
        Compact();
    for (const std::shared_ptr<TickSlotState>& slot : slots)
        slot->Dispose();
}

void TickList::Remove(std::size_t index) {
    _entries[index] = {.Target = nullptr, .IsAwake = false};
    // Kept alive to the end of the call: the slot that is being disposed may be the last owner.
    const std::shared_ptr<TickSlotState> slot = std::exchange(_slots[index], nullptr);
    // The gap closes after the next pass, so that many removals in a row cost one sweep.
    _hasGaps = true;
}

// Keeps the order: with slots A, empty, C, the last moves to index 1, its Index becomes 1, and
// both vectors shrink to 2.
void TickList::Compact() {
    _hasGaps = false;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (!_slots[index])
            continue;
        _slots[index]->Index = kept;
        _entries[kept] = _entries[index];
        _slots[kept++] = std::move(_slots[index]);
    }
    _entries.resize(kept);
    _slots.resize(kept);
}

} // namespace detail

void TickSlot::SetAwake(bool isAwake) const {
    if (_state)
        _state->SetAwake(isAwake);
}

bool TickSlot::IsDisposed() const {
    return !_state || _state->IsDisposed();
}

void TickSlot::Dispose() const {
    if (const auto state = _state)
        state->Dispose();
}

const TickSlot& TickSlot::AddTo(IDisposer& disposer) const {
    disposer.Add(*this);
    return *this;
}

TickSlot::operator Disposable() const {
    return Disposable(_state);
}

Tickables::Tickables()
    : _tick(std::make_shared<detail::TickList>()),
      _lateTick(std::make_shared<detail::TickList>()),
      _fixedTick(std::make_shared<detail::TickList>()) {}

TickSlot Tickables::Add(ITickable& tickable) {
    return TickSlot(_tick->Add(&tickable));
}

TickSlot Tickables::AddLate(ILateTickable& tickable) {
    return TickSlot(_lateTick->Add(&tickable));
}

TickSlot Tickables::AddFixed(IFixedTickable& tickable) {
    return TickSlot(_fixedTick->Add(&tickable));
}

void Tickables::Start(IDisposer& scope) {
    const auto drive = [&scope](FramePhase phase, const std::shared_ptr<detail::TickList>& list, void (*tick)(void*)) {
        // The copy of the pointer keeps the list alive through the pass, even if a tick destroys
        // this callback and what it captured.
        EveryFrame(phase).Subscribe([list, tick] { std::shared_ptr(list)->Pass(tick); }).AddTo(scope);
        scope.OnDisposal([list] { list->Close(); });
    };
    // The casts must name the interface whose address Add, AddLate or AddFixed stored, as one
    // object's interfaces can lie at different addresses.
    drive(FramePhase::Update, _tick, [](void* target) { static_cast<ITickable*>(target)->Tick(); });
    drive(FramePhase::LateUpdate, _lateTick, [](void* target) { static_cast<ILateTickable*>(target)->LateTick(); });
    drive(FramePhase::FixedUpdate, _fixedTick, [](void* target) { static_cast<IFixedTickable*>(target)->FixedTick(); });
}

} // namespace brackwold
