#pragma once

#include "base/lifetime/cancellation.h"
#include "base/tasks/task_owner.h"
#include "base/tasks/task_state.h"

#include <concepts>
#include <coroutine>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brackwold {

/// Work that finishes later, on the main thread. Copies refer to the same work, and any number may await it.
///
/// A coroutine that returns a Task runs at once, up to its first wait. A member coroutine belongs to its object
/// (see TaskOwner); a free one belongs to whoever holds its Task. Lambdas cannot be coroutines and parameters cannot
/// be references or views, because both would dangle after the first wait. A failure that nobody awaits is logged.
///
///     Task<> BombView::Explode(float fuse, CancellationToken token) {
///         co_await AwaitSeconds(fuse, token);
///         ...
///     }
///     Explode(2, _life.Token()).Forget();
template <typename T = void>
class [[nodiscard("await the task, or call Forget")]] Task {
public:
    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    /// True once the task has ended, in whatever way.
    bool IsCompleted() const { return _state->IsDone(); }
    bool IsCanceled() const { return _state->IsCanceled(); }

    /// The result of a completed task. Throws what the task threw.
    T Result() const {
        if (!IsCompleted())
            throw std::logic_error("The task has not completed");
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            auto& result = *static_cast<detail::TaskStateOf<T>&>(*_state).Result;
            if constexpr (std::is_copy_constructible_v<T>)
                return result;
            else
                return std::move(result);
        }
    }

    /// Lets the task run on with nobody waiting for it.
    void Forget() const { _state->Detach(); }
    /// For one that was given up: if it fails after all, the failure is not logged.
    void IgnoreFailure() const { _state->IgnoreFailure(); }

    bool await_ready() const { return IsCompleted(); }
    T await_resume() const { return Result(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().State().SuspendOn(*_state);
    }

private:
    std::shared_ptr<detail::TaskState> _state;
};

/// A task that is ended by hand, from a callback. Copies share the task, and only the first outcome counts.
/// Those who await it are resumed inside the call that ends it.
template <typename T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsDone(); }

    template <typename... Value>
    bool TrySetResult(Value&&... value) const {
        if (IsCompleted())
            return false;
        if constexpr (std::is_void_v<T>)
            static_assert(sizeof...(Value) == 0);
        else
            static_cast<detail::TaskStateOf<T>&>(*_state).Result.emplace(std::forward<Value>(value)...);
        _state->Finish();
        return true;
    }

    bool TrySetException(std::exception_ptr error) const {
        if (IsCompleted())
            return false;
        _state->SetError(std::move(error));
        _state->Finish();
        return true;
    }

    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    std::shared_ptr<detail::TaskState> _state = detail::Share(new detail::TaskStateOf<T>);
};

inline Task<> CompletedTask() {
    const TaskCompletionSource<> source;
    source.TrySetResult();
    return source.GetTask();
}

template <typename T>
Task<T> CompletedTask(T result) {
    const TaskCompletionSource<T> source;
    source.TrySetResult(std::move(result));
    return source.GetTask();
}

namespace detail {

template <typename T>
class PromiseBase {
public:
    PromiseBase() = default;

    template <std::derived_from<TaskOwner> Owner, typename... Args>
    explicit PromiseBase(Owner& owner, Args&...) : _owner(&owner) {}

    TaskStateOf<T>& State() const { return *_state; }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() const { _state->SetError(std::current_exception()); }

    auto final_suspend() const noexcept {
        struct Return : std::suspend_always {
            TaskState* State;
            // Ending frees the frame and resumes the awaiters, whose own failures stay in their states; an allocation
            // that fails here ends the program, as it should.
            // NOLINTNEXTLINE(bugprone-exception-escape)
            void await_suspend(std::coroutine_handle<>) const noexcept { State->Return(); }
        };
        return Return{{}, _state};
    }

protected:
    Task<T> Start(std::coroutine_handle<> frame) {
        _state = new TaskStateOf<T>;
        Task<T> task(Share(_state));
        _state->Start(frame, _owner);
        return task;
    }

private:
    TaskStateOf<T>* _state = nullptr;
    const TaskOwner* _owner = nullptr;
};

template <typename T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    Task<T> get_return_object() { return this->Start(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T result) const { this->State().Result.emplace(std::move(result)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    Task<> get_return_object() { return Start(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_void() const {}
};

template <typename T>
inline constexpr bool Dangles = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;

template <typename T, std::size_t Extent>
inline constexpr bool Dangles<std::span<T, Extent>> = true;

template <typename First = int, typename... Rest>
constexpr void CheckCoroutineParameters() {
    if constexpr (Dangles<First>) {
        static_assert(std::derived_from<std::remove_cvref_t<First>, TaskOwner>,
                      "A coroutine is a member of a class that derives publicly from TaskOwner, or a free function "
                      "that takes values. It cannot be a lambda.");
    }
    static_assert(!(Dangles<Rest> || ...), "A coroutine takes values, pointers or handles, never references or views.");
}

} // namespace detail
} // namespace brackwold

template <typename T, typename... Parameters>
struct std::coroutine_traits<brackwold::Task<T>, Parameters...> {
    static_assert((brackwold::detail::CheckCoroutineParameters<Parameters...>(), true));
    using promise_type = brackwold::detail::Promise<T>;
};
