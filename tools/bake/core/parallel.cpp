/*
 * Threads take indices from one shared counter until it passes the count, so slow and quick items
 * even out, and failures are gathered until all threads are done.
 */
#include "bake/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex errorsMutex;
    // A set drops repeated messages and sorts the rest, so the report does not depend on thread
    // timing.
    std::set<std::string> errors;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorsMutex);
                errors.insert(error.what());
            }
        }
    };

    std::vector<std::jthread> helpers;
    // The calling thread works too: a count of 3 starts at most 2 helpers, and an unknown core
    // count of 0 starts none.
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        helpers.emplace_back(drain);
    drain();
    // Destroying the threads joins them, so `errors` can be read below without the lock.
    helpers.clear();

    if (!errors.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

} // namespace brackwold
