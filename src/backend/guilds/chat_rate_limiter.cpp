#include "backend/guilds/chat_rate_limiter.h"

namespace brackwold {

ChatRateLimiter::ChatRateLimiter(int linesPerWindow, std::int64_t windowMilliseconds)
    : _linesPerWindow(linesPerWindow), _window(windowMilliseconds) {}

bool ChatRateLimiter::TryCount(const std::string& sender, std::int64_t now) {
    Expire(now);
    int& count = _counts[sender];
    if (count >= _linesPerWindow) {
        // A limit of none would otherwise keep the sender it just refused.
        if (count == 0)
            _counts.erase(sender);
        return false;
    }
    ++count;
    _lines.emplace_back(now, sender);
    return true;
}

void ChatRateLimiter::Expire(std::int64_t now) {
    while (!_lines.empty() && _lines.front().first <= now - _window) {
        const auto counted = _counts.find(_lines.front().second);
        if (--counted->second == 0)
            _counts.erase(counted);
        _lines.pop_front();
    }
}

} // namespace brackwold
