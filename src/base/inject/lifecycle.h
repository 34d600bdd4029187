#pragma once

#include "base/lifetime/disposable.h"
#include "base/reactive/subject.h"

#include <memory>
#include <vector>

// A single that implements any of these, other than ISetup, is created when its scope starts. What a factory makes
// gets only Setup and Dispose; its maker initialises it, and adds it to Tickables if it needs ticks.
namespace brackwold {

/// Called right after construction, when virtual functions work and the object can already be resolved.
class ISetup {
public:
    virtual ~ISetup() = default;
    virtual void Setup() = 0;
};

/// Called when the scope starts, in the order of binding.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

/// Called once when the object's lifetime ends, while everything that it depends on still exists. Destructors come
/// later and in no useful order, so they must not use dependencies.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

namespace detail {

class TickSlotState;

/// The entries of one tick list, in the order of their adding. A sleeping entry is passed over without a look at what
/// it ticks, and the next few awake ones are fetched ahead, so that a pass over many scattered objects waits less.
class TickList {
public:
    TickList() = default;
    TickList(const TickList&) = delete;
    TickList& operator=(const TickList&) = delete;
    ~TickList();

    std::shared_ptr<TickSlotState> Add(void* target);
    /// Calls `tick` with each awake target that was in the list when the pass began.
    void Pass(void (*tick)(void*));
    /// Lets every entry go; what is added later is disposed at once.
    void Close();

private:
    friend class TickSlotState;

    struct Entry {
        void* Target;
        bool IsAwake;
    };

    void Remove(std::size_t index);
    void Compact();

    std::vector<Entry> _entries;
    /// Beside the entries, which a pass reads, and owned here: a dropped slot goes on ticking.
    std::vector<std::shared_ptr<TickSlotState>> _slots;
    int _passDepth = 0;
    bool _hasGaps = false;
    bool _isClosed = false;
};

} // namespace detail

/// A place in a tick list. It is awake when added; while it sleeps it is skipped at no cost to the one who owns it.
class TickSlot {
public:
    TickSlot() = default;
    explicit TickSlot(std::shared_ptr<detail::TickSlotState> state) : _state(std::move(state)) {}

    void SetAwake(bool isAwake) const;
    bool IsDisposed() const;
    void Dispose() const;
    const TickSlot& AddTo(IDisposer& disposer) const;
    operator Disposable() const; // NOLINT(google-explicit-constructor): a slot is a registration like any other

private:
    std::shared_ptr<detail::TickSlotState> _state;
};

/// The tick lists of one scope. They may be changed while they tick; what is added ticks from the next pass on.
class Tickables {
public:
    Tickables();

    TickSlot Add(ITickable& tickable);
    TickSlot AddLate(ILateTickable& tickable);
    TickSlot AddFixed(IFixedTickable& tickable);

    /// Ties the lists to the current frame loop.
    void Start(IDisposer& scope);

private:
    // Shared, so that a pass lives on if the scope ends and goes during one of its ticks.
    std::shared_ptr<detail::TickList> _tick;
    std::shared_ptr<detail::TickList> _lateTick;
    std::shared_ptr<detail::TickList> _fixedTick;
};

} // namespace brackwold
