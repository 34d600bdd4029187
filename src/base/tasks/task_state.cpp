/*
 * Runs the life of a coroutine task up to the moment its awaiters go on. Start takes the frame and
 * enters the task in its owner's list, SuspendOn enters it with the task it waits for, and Finish
 * resumes the awaiters entered there. Return and Abandon are the two ways for a coroutine to end,
 * and both destroy the frame before Finish. An error must be stored before Finish, since awaiters
 * resume inside it.
 */
#include "base/tasks/task_state.h"

#include "base/frame/frame_loop.h"
#include "base/lifetime/cancellation.h"
#include "base/log/log.h"
#include "base/tasks/task_owner.h"

#include <utility>

namespace brackwold {
namespace detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskState::~TaskState() {
    DestroyFrame();
    if (_error && !_isCanceled && !_isErrorSeen)
        LogException("Task failed", _error);
}

void TaskState::SetError(std::exception_ptr error) {
    _isCanceled = IsCancellation(error);
    _error = std::move(error);
}

void TaskState::Finish() {
    // A resumed awaiter may drop the last reference to this state while the loop still runs.
    const auto keepAlive = shared_from_this();
    _isDone = true;
    for (const auto& link : std::exchange(_awaiters, {})) {
        if (const auto awaiter = link.lock())
            awaiter->Resume();
    }
}

void TaskState::RethrowIfFailed() {
    _isErrorSeen = true;
    if (_error)
        std::rethrow_exception(_error);
}

void TaskState::Start(std::coroutine_handle<> frame, const TaskOwner* owner) {
    _frame = frame;
    _isRunning = true;
    // Under an owner that has ended, the coroutine runs only up to its first wait, where SuspendOn
    // destroys it.
    _isAbandoned = owner && owner->_hasEnded;
    if (owner && !_isAbandoned) {
        _owner = owner;
        owner->_tasks.push_back(shared_from_this());
    }
}

void TaskState::SuspendOn(TaskState& awaited) {
    // Cleared first, because Abandon does no more than set a flag while the coroutine runs.
    _isRunning = false;
    if (_isAbandoned)
        Abandon();
    else
        awaited._awaiters.push_back(weak_from_this());
}

void TaskState::Return() {
    const auto keepAlive = shared_from_this();
    if (const TaskOwner* owner = std::exchange(_owner, nullptr))
        std::erase(owner->_tasks, keepAlive);
    DestroyFrame();
    Finish();
}

void TaskState::Abandon() {
    _owner = nullptr;
    _isAbandoned = true;
    if (_isRunning || !_frame)
        return;

    DestroyFrame();
    _error = std::make_exception_ptr(OperationCanceled());
    // Keeps the destructor from logging this as a failure.
    _isCanceled = true;

    // Not at once: the awaiter may belong to the same ending scope, and then it must not run again.
    if (FrameLoop* loop = FrameLoop::TryCurrent())
        loop->Post([self = shared_from_this()] { self->Finish(); });
}

void TaskState::Detach() {
    if (!_frame || _owner || _isAbandoned)
        return;
    // The capture is the reference that keeps the task alive until IsDone holds at the end of a
    // frame.
    auto keepUntilDone = [self = shared_from_this()] { return self->IsDone(); };
    (void)FrameLoop::Current().Every(FramePhase::EndOfFrame).Filter(std::move(keepUntilDone)).First().Subscribe([] {});
}

void TaskState::Resume() {
    if (!_frame || _isAbandoned)
        return;
    _isRunning = true;
    _frame.resume();
}

void TaskState::DestroyFrame() {
    // Cleared before the destroy, so that a call back into this state finds no frame to destroy
    // twice or resume.
    if (const auto frame = std::exchange(_frame, nullptr))
        frame.destroy();
}

std::shared_ptr<TaskState> Share(TaskState* state) {
    return std::shared_ptr<TaskState>(state);
}

} // namespace detail

TaskOwner::TaskOwner() = default;

TaskOwner::~TaskOwner() {
    EndTasks();
}

void TaskOwner::StopTasks() {
    // Taken one at a time, because destroying a coroutine may finish another in the list.
    for (auto left = _tasks.size(); left > 0 && !_tasks.empty(); --left) {
        const auto task = std::move(_tasks.front());
        _tasks.erase(_tasks.begin());
        task->Abandon();
    }
}

void TaskOwner::EndTasks() {
    // Set first, so that a task started while the others are being stopped does not enter the
    // list.
    _hasEnded = true;
    StopTasks();
}

} // namespace brackwold
