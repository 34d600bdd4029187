#pragma once

#include "base/lifetime/cancellation.h"
#include "base/lifetime/disposable.h"

#include <functional>
#include <memory>

namespace brackwold {

/// A lifetime. When it ends its token is cancelled, and then what was added is disposed in the order of addition.
class IDisposer {
public:
    virtual ~IDisposer() = default;

    /// After the end, whatever is added is disposed at once.
    virtual void Add(Disposable item) = 0;
    virtual CancellationToken Token() = 0;
    virtual bool IsDisposed() const = 0;

    void OnDisposal(std::function<void()> callback) { Add(Disposable::Create(std::move(callback))); }
};

/// A lifetime made of cycles: one opening of a panel, one life of a pooled view.
class ITransientDisposer : public IDisposer {
public:
    /// Ends the current cycle, with its token and its items, and begins the next.
    virtual void Clear() = 0;
};

namespace detail {

/// What Disposer and TransientDisposer have in common; they differ only in whether Clear can be called.
class DisposerBase : public ITransientDisposer {
public:
    DisposerBase();
    /// Also ends when the parent ends, or when the parent's cycle does.
    explicit DisposerBase(IDisposer& parent);
    DisposerBase(const DisposerBase&) = delete;
    DisposerBase& operator=(const DisposerBase&) = delete;
    ~DisposerBase() override;

    void Add(Disposable item) final;
    CancellationToken Token() final;
    bool IsDisposed() const final;
    void Clear() override;
    void Dispose();

private:
    class State;

    std::shared_ptr<State> _state;
};

} // namespace detail

/// A lifetime that ends once: on Dispose, with its parent, or when it is destroyed.
class Disposer final : public detail::DisposerBase {
public:
    Disposer() = default;
    explicit Disposer(IDisposer& parent) : DisposerBase(parent) {}

private:
    using DisposerBase::Clear;
};

/// A Disposer that can also be cleared and used again.
class TransientDisposer final : public detail::DisposerBase {
public:
    TransientDisposer() = default;
    explicit TransientDisposer(IDisposer& parent) : DisposerBase(parent) {}
};

} // namespace brackwold
