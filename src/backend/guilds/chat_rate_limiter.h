#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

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
    bool TryCount(const std::string& sender, std::int64_t now) { return TryCount(sender, now, _linesPerWindow); }
    /// The same with a limit of this sender's own, as an address that the operators let make more accounts.
    bool TryCount(const std::string& sender, std::int64_t now, int linesPerWindow);

    /// After a refusal: the milliseconds from now until the sender's oldest line of the window no longer counts, and
    /// so a line of it would be taken; at least 1. A sender with no line (a limit of none) waits a whole window.
    std::int64_t Wait(const std::string& sender, std::int64_t now) const;

    /// The sender's lines of the window that ends now.
    int Count(const std::string& sender, std::int64_t now);

    /// How many senders have lines in the window that ended at the last count.
    std::size_t Senders() const { return _senders.size(); }

private:
    /// Drops the lines counted a window or more before now, and the senders left with none.
    void Expire(std::int64_t now);

    /// Lines are numbered in the order counted; the front of _lines is line _first.
    struct Line {
        std::int64_t Time = 0;
        std::string Sender;
        /// The sender's next line, or -1.
        std::int64_t Next = -1;
    };
    struct Sender {
        int Count = 0;
        std::int64_t Oldest = -1;
        std::int64_t Newest = -1;
    };

    int _linesPerWindow;
    std::int64_t _window;
    /// Every line of the window, oldest first.
    std::deque<Line> _lines;
    std::int64_t _first = 0;
    std::map<std::string, Sender, std::less<>> _senders;
};

} // namespace brackwold
