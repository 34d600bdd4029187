#pragma once

#include "base/frame/timing.h"
#include "base/lifetime/cancellation.h"
#include "base/reactive/observable.h"
#include "base/tasks/task.h"

#include <functional>
#include <vector>

// What a coroutine can wait for. A cancelled token makes the wait throw OperationCanceled in a later update, never
// inside the call that cancels it. A wait needs no token to be safe: it ends with the coroutine's owner anyway.
namespace brackwold {

/// Resumes in the update phase of the next frame.
Task<> NextFrame(CancellationToken token = {});
Task<> AwaitFrames(int count, CancellationToken token = {});

/// Resumes when the phase next comes round, which may be in this frame.
Task<> AwaitPhase(FramePhase phase, CancellationToken token = {});
Task<> NextPhysicsStep(CancellationToken token = {});

/// Resumes in the first frame whose time adds up to the duration. A duration of zero or less does not wait.
Task<> AwaitSeconds(float seconds, CancellationToken token = {}, TimeType type = TimeType::Scaled);
Task<> AwaitUnscaledSeconds(float seconds, CancellationToken token = {});

/// Asks once a frame, and does not wait at all if the condition already holds.
Task<> AwaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Completes when all have; the first failure in the list's order is passed on.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The index of the first task to end. Its failure is passed on. Tasks that have an owner go on running.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// True when the task was cancelled, in place of throwing.
Task<bool> SuppressCancellation(Task<> task);

/// Cancels the source after a time.
void CancelAfter(const CancellationTokenSource& source, float seconds, TimeType type = TimeType::Real);

template <typename T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

namespace detail {
Task<> CancellationOf(CancellationToken token);
}

/// Stops waiting for the task when the token is cancelled. The task itself is not told, and a failure that it meets
/// after that is not logged: its owner may keep it running, as a call under way goes on after a sign-out.
template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (token.CanBeCanceled() && !task.IsCompleted()) {
        co_await WhenAny({IgnoreResult(task), detail::CancellationOf(token)});
        if (token.IsCancellationRequested())
            task.IgnoreFailure();
        token.ThrowIfCancellationRequested();
    }
    co_return co_await task;
}

/// The next value of a stream; of a property, its current one. A stream that completes without one cancels the wait.
template <typename T>
Task<T> FirstValue(Observable<T> stream, CancellationToken token = {}) {
    const TaskCompletionSource<T> first;
    const SerialDisposable subscription(stream.First().Subscribe(
        [first](const T& value) { first.TrySetResult(value); }, [first] { first.TrySetCanceled(); },
        [first](std::exception_ptr error) { first.TrySetException(std::move(error)); }));
    co_return co_await WithCancellation(first.GetTask(), token);
}

} // namespace brackwold
