#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace brackwold {

class TaskOwner;

namespace detail {

/// The outcome of a task and, if a coroutine produces it, that coroutine's frame.
///
/// It is kept alive by the Task objects that refer to it and by its owner, if it has one. What it waits for holds
/// it only weakly, so a task that nobody wants any more is destroyed where it stands.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState();

    bool IsDone() const { return _isDone; }
    bool IsCanceled() const { return _isDone && _isCanceled; }

    /// Records a failure or a cancellation; Finish announces it.
    void SetError(std::exception_ptr error);
    void Finish();
    void RethrowIfFailed();

    void Start(std::coroutine_handle<> frame, const TaskOwner* owner);
    void SuspendOn(TaskState& awaited);
    void Return();

    /// Destroys the coroutine, at once or at its next wait. Whoever awaits it sees a cancellation a frame later.
    void Abandon();

    /// Lets a coroutine that has no owner run on, until the frame loop ends.
    void Detach();

    /// A failure that comes later is nobody's to report.
    void IgnoreFailure() { _isErrorSeen = true; }

private:
    void Resume();
    void DestroyFrame();

    std::coroutine_handle<> _frame;
    const TaskOwner* _owner = nullptr;
    std::vector<std::weak_ptr<TaskState>> _awaiters;
    std::exception_ptr _error;
    bool _isDone = false;
    bool _isCanceled = false;
    bool _isErrorSeen = false;
    bool _isRunning = false;
    bool _isAbandoned = false;
};

template <typename T>
struct TaskStateOf final : TaskState {
    std::optional<T> Result;
};

template <>
struct TaskStateOf<void> final : TaskState {};

/// Takes ownership. One non-template function, so that each result type does not instantiate a smart pointer.
std::shared_ptr<TaskState> Share(TaskState* state);

} // namespace detail
} // namespace brackwold
