#pragma once

#include "backend/server/wire.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace brackwold {

/// Collects a listener socket's snapshots, which come on its thread, for the test's thread.
class Snapshots {
public:
    void Add(const Wire::SnapshotMessage& message) {
        const std::scoped_lock lock(_mutex);
        _messages.push_back(message);
        _changed.notify_all();
    }

    /// All so far, once there are this many or the time has passed.
    std::vector<Wire::SnapshotMessage> AwaitCount(std::size_t count,
                                                  std::chrono::milliseconds within = std::chrono::seconds(5)) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, within, [&] { return _messages.size() >= count; });
        return _messages;
    }

    /// The newest snapshot of a listener that satisfies the condition, if one comes within the time.
    std::optional<Wire::SnapshotMessage>
    Await(long long id, const std::function<bool(const Wire::SnapshotMessage&)>& ok, std::chrono::milliseconds within) {
        std::unique_lock lock(_mutex);
        std::optional<Wire::SnapshotMessage> found;
        _changed.wait_for(lock, within, [&] {
            for (const Wire::SnapshotMessage& message : _messages)
                if (message.Id == id && ok(message))
                    found = message;
            return found.has_value();
        });
        return found;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Wire::SnapshotMessage> _messages;
};

} // namespace brackwold
