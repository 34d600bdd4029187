/*
 * Counts chat lines in one queue, in which each sender's lines are chained by number, so that his
 * oldest is found without a search. TryCount and Count expire old lines first; Wait drops nothing
 * and goes by the lines as the last count left them.
 */
#include "backend/guilds/chat_rate_limiter.h"

#include <algorithm>

namespace brackwold {

ChatRateLimiter::ChatRateLimiter(int linesPerWindow, std::int64_t windowMilliseconds)
    : _linesPerWindow(linesPerWindow), _window(windowMilliseconds) {}

bool ChatRateLimiter::TryCount(const std::string& sender, std::int64_t now, int linesPerWindow) {
    Expire(now);
    Sender& counted = _senders[sender];
    if (counted.Count >= linesPerWindow) {
        // A limit of none would otherwise keep the sender it just refused.
        if (counted.Count == 0)
            _senders.erase(sender);
        return false;
    }
    // Numbers keep rising while lines leave the front: with _first at 5 and 3 lines held, the new
    // line is 8, at place 8 - 5 = 3.
    const std::int64_t line = _first + std::ssize(_lines);
    if (counted.Newest >= 0)
        _lines[counted.Newest - _first].Next = line;
    else
        counted.Oldest = line;
    counted.Newest = line;
    ++counted.Count;
    _lines.push_back({.Time = now, .Sender = sender});
    return true;
}

int ChatRateLimiter::Count(const std::string& sender, std::int64_t now) {
    Expire(now);
    const auto found = _senders.find(sender);
    return found == _senders.end() ? 0 : found->second.Count;
}

std::int64_t ChatRateLimiter::Wait(const std::string& sender, std::int64_t now) const {
    const auto found = _senders.find(sender);
    if (found == _senders.end())
        return std::max<std::int64_t>(_window, 1);
    return std::max<std::int64_t>(_lines[found->second.Oldest - _first].Time + _window - now, 1);
}

void ChatRateLimiter::Expire(std::int64_t now) {
    while (!_lines.empty() && _lines.front().Time <= now - _window) {
        const auto counted = _senders.find(_lines.front().Sender);
        // Lines leave in the order counted, so the front is its sender's oldest, and its Next is a
        // held line while his count stays above 0.
        if (--counted->second.Count == 0)
            _senders.erase(counted);
        else
            counted->second.Oldest = _lines.front().Next;
        _lines.pop_front();
        ++_first;
    }
}

} // namespace brackwold
