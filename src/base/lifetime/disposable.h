#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brackwold {

class IDisposer;

/// Something that can be ended: a subscription, a timer, a registration. Copies refer to the same thing.
///
/// Dropping a Disposable does not end anything. Tie it to a lifetime with AddTo, or keep it and call Dispose.
class [[nodiscard("tie it to a lifetime with AddTo")]] Disposable {
public:
    /// What a Disposable refers to. OnDispose runs at most once.
    class State {
    public:
        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        virtual ~State() = default;

        bool IsDisposed() const { return _isDisposed; }
        void Dispose();

    protected:
        virtual void OnDispose() = 0;

    private:
        bool _isDisposed = false;
    };

    /// Refers to nothing, and counts as disposed.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<State> state) : _state(std::move(state)) {}
    static Disposable Create(std::function<void()> onDispose);

    bool IsDisposed() const { return !_state || _state->IsDisposed(); }
    void Dispose() const;
    const Disposable& AddTo(IDisposer& disposer) const;

private:
    std::shared_ptr<State> _state;
};

/// Disposes what it holds when it is given something else, and when it is destroyed.
class SerialDisposable {
public:
    SerialDisposable() = default;
    explicit SerialDisposable(Disposable first) : _current(std::move(first)) {}
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() { Clear(); }

    bool IsActive() const { return !_current.IsDisposed(); }
    void Set(Disposable next);
    void Clear() { Set({}); }

private:
    Disposable _current;
};

/// A list of things to end together, first added first. Those that ended on their own are dropped as it grows.
class CompositeDisposable final : public Disposable::State {
public:
    /// Once the list has been disposed, whatever is added is disposed at once.
    void Add(Disposable item);

    /// Disposes the items and stays usable. What is added meanwhile is kept.
    void Clear();

private:
    void OnDispose() override { Clear(); }

    std::vector<Disposable> _items;
};

/// Runs an action when the enclosing block is left in any way, including the destruction of its coroutine.
template <typename Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { _action(); }

private:
    Action _action;
};

} // namespace brackwold
