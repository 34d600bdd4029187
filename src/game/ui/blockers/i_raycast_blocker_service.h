#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// Keeps every touch from the game while at least one block is held.
class IRaycastBlockerService {
public:
    virtual ~IRaycastBlockerService() = default;

    /// Returns the id to remove the block by.
    virtual int Block(bool showLoadingCircle) = 0;
    /// An id that is not held is ignored.
    virtual void Remove(int blockerId) = 0;
    virtual void ClearAll() = 0;
    virtual bool IsBlocking() const = 0;

    /// Blocks until the task ends, in whatever way, and passes its outcome on.
    template <typename T>
    Task<T> BlockWhile(Task<T> task, bool showLoadingCircle = true) {
        return RemoveAfter(this, Block(showLoadingCircle), std::move(task));
    }

private:
    template <typename T>
    static Task<T> RemoveAfter(IRaycastBlockerService* service, int blockerId, Task<T> task) {
        const Finally remove([service, blockerId] { service->Remove(blockerId); });
        co_return co_await task;
    }
};

} // namespace brackwold
