/*
 * Builds the waits for frames, phases, times and conditions out of one coroutine, Poll, which asks
 * a question each time a frame phase comes round until the answer is yes or the token is
 * cancelled. The combinators further down await the tasks they are given and turn their ends into
 * one outcome.
 */
#include "base/tasks/waits.h"

#include "base/reactive/frame_streams.h"

#include <utility>

namespace brackwold {
namespace {

Task<> Poll(FramePhase phase, std::function<bool()> isOver, CancellationToken token) {
    const TaskCompletionSource<> source;
    const SerialDisposable polling(EveryFrame(phase).Subscribe([source, isOver = std::move(isOver), token] {
        try {
            // Cancellation completes the source like a normal end, and the check after the
            // co_await turns it into OperationCanceled. Asked first, it also keeps isOver from
            // running once the token is cancelled.
            if (token.IsCancellationRequested() || isOver())
                source.TrySetResult();
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    }));
    co_await source.GetTask();
    token.ThrowIfCancellationRequested();
}

Task<> Report(Task<> task, int index, TaskCompletionSource<int> winner) {
    try {
        co_await task;
    } catch (...) {
        // A failure that comes after another task has won stays in this report's own task.
        if (!winner.TrySetException(std::current_exception()))
            throw;
    }
    winner.TrySetResult(index);
}

} // namespace

Task<> NextFrame(CancellationToken token) {
    return AwaitFrames(1, std::move(token));
}

Task<> AwaitFrames(int count, CancellationToken token) {
    if (count <= 0)
        return CompletedTask();
    const FrameLoop& loop = FrameLoop::Current();
    // Called in frame 10 with a count of 2, this ends in the first update whose FrameCount is at
    // least 12.
    return Poll(
        FramePhase::Update, [&loop, due = loop.FrameCount() + count] { return loop.FrameCount() >= due; },
        std::move(token));
}

Task<> AwaitPhase(FramePhase phase, CancellationToken token) {
    return Poll(phase, [] { return true; }, std::move(token));
}

Task<> NextPhysicsStep(CancellationToken token) {
    return AwaitPhase(FramePhase::FixedUpdate, std::move(token));
}

Task<> AwaitSeconds(float seconds, CancellationToken token, TimeType type) {
    // Written as a negation so that NaN does not wait either.
    if (!(seconds > 0))
        return CompletedTask();
    const FrameLoop& loop = FrameLoop::Current();
    return Poll(
        FramePhase::Update,
        [&loop, type, seconds, start = loop.Time(type)] { return loop.Time(type) - start >= seconds; },
        std::move(token));
}

Task<> AwaitUnscaledSeconds(float seconds, CancellationToken token) {
    return AwaitSeconds(seconds, std::move(token), TimeType::Unscaled);
}

Task<> AwaitUntil(std::function<bool()> condition, CancellationToken token) {
    // An exception from the condition leaves the call itself here; once Poll asks, it reaches the
    // awaiter through the task.
    if (!token.IsCancellationRequested() && condition())
        return CompletedTask();
    return Poll(FramePhase::Update, std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // If the first task takes five seconds and the second fails after one, the failure is passed
    // on after five.
    for (const Task<>& task : tasks)
        co_await task;
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    // With no task to win, the wait would never end.
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    const TaskCompletionSource<int> winner;
    std::vector<Task<>> reports;
    reports.reserve(tasks.size());
    for (const Task<>& task : tasks)
        reports.push_back(Report(task, static_cast<int>(reports.size()), winner));
    co_return co_await winner.GetTask();
}

Task<bool> SuppressCancellation(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        co_return true;
    }
    co_return false;
}

void CancelAfter(const CancellationTokenSource& source, float seconds, TimeType type) {
    // The timer ends itself, and holds nothing but the source.
    (void)Timer(seconds, type).Subscribe([source] { source.Cancel(); });
}

Task<> detail::CancellationOf(CancellationToken token) {
    const TaskCompletionSource<> source;
    const SerialDisposable registration(token.Register([source] {
        // Posted, so that the awaiter does not resume inside the call that cancels the token.
        if (FrameLoop* loop = FrameLoop::TryCurrent())
            loop->Post([source] { source.TrySetResult(); });
    }));
    co_await source.GetTask();
}

} // namespace brackwold
