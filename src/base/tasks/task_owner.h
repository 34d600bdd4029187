#pragma once

#include <memory>
#include <vector>

namespace brackwold {

namespace detail {
class TaskState;
}

/// The base of every class that has coroutines as member functions. They belong to the object: when it ends they
/// are destroyed where they wait, and never resumed. Their local variables are destroyed as usual, so a Finally
/// still runs.
///
/// Scopes and scenes call EndTasks while the object is whole. An object that you destroy yourself ends its tasks
/// only after its members are gone, unless its own destructor calls EndTasks first.
class TaskOwner {
public:
    TaskOwner();
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    /// Destroys the coroutines under way, as a pooled object does between lives. One that is running goes on to its
    /// next wait.
    void StopTasks();

    /// Stops the coroutines under way, and every later one at its first wait.
    void EndTasks();

protected:
    ~TaskOwner();

private:
    friend class detail::TaskState;

    mutable std::vector<std::shared_ptr<detail::TaskState>> _tasks;
    bool _hasEnded = false;
};

} // namespace brackwold
