#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace brackwold {

/// Lets each sender post at most a number of chat lines in any window of time (20 a minute, as the settings have it).
/// It keeps only what can still refuse a line: the lines of the last window and the senders who posted them, so that
/// its size follows the chat's recent traffic, not every account that ever chatted on the node.
///
/// Times are milliseconds of the service's clock. They are expected to rise; one that falls back only keeps the lines
/// counted after it a little longer, so it never lets more through.
class ChatRateLimiter {
public:
    ChatRateLimiter(int linesPerWindow, std::int64_t windowMilliseconds);

    /// Counts a line of the sender at that time and answers true, or answers false and counts nothing when the
    /// sender's lines of the window that ends then reach the limit. A line counted exactly one window ago no longer
    /// counts.
    bool TryCount(const std::string& sender, std::int64_t now);

    /// How many senders have lines in the window that ended at the last count.
    std::size_t Senders() const { return _counts.size(); }

private:
    /// Drops the lines counted a window or more before now, and the senders left with none.
    void Expire(std::int64_t now);

    int _linesPerWindow;
    std::int64_t _window;
    /// Every line of the window, oldest first.
    std::deque<std::pair<std::int64_t, std::string>> _lines;
    std::map<std::string, int, std::less<>> _counts;
};

} // namespace brackwold
