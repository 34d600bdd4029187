#pragma once

#include "base/lifetime/disposable.h"
#include "base/reactive/subject.h"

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

/// The tick lists of one scope. They may be changed while they tick; what is added ticks from the next pass on.
class Tickables {
public:
    Disposable Add(ITickable& tickable);
    Disposable AddLate(ILateTickable& tickable);
    Disposable AddFixed(IFixedTickable& tickable);

    /// Ties the lists to the current frame loop.
    void Start(IDisposer& scope);

private:
    Subject<Unit> _tick;
    Subject<Unit> _lateTick;
    Subject<Unit> _fixedTick;
};

} // namespace brackwold
