#pragma once

#include <cstddef>
#include <functional>

namespace brackwold {

/// Calls `work` for 0 to `count` - 1 on every core. All calls are made even if some throw; their messages are then
/// thrown as one error, so that an author sees every fault in one run.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace brackwold
