/*
 * Hands out sequential ids and remembers which event types were sent, both directly in the
 * injected savegame record.
 */
#include "game/services/analytics/analytics_persistence.h"

#include "game/services/analytics/analytics_catalogue.h"

#include <algorithm>

namespace brackwold {

// Gives the value from before the increment: a stored 7 returns "7" and leaves 8.
std::string AnalyticsPersistence::GetSequentialId() {
    // Unsigned, so the counter wraps to 0 after its largest value.
    const std::uint32_t id = _savegame.LastSequentialId++;
    return std::to_string(id);
}

void AnalyticsPersistence::SetEventSent(EventType eventType) {
    // The check keeps each type in the list once, however often it is sent.
    if (!HasSentEventBefore(eventType))
        _savegame.EventsAlreadySentOnce.push_back(static_cast<int>(eventType));
}

bool AnalyticsPersistence::HasSentEventBefore(EventType eventType) const {
    const auto& sent = _savegame.EventsAlreadySentOnce;
    return std::find(sent.begin(), sent.end(), static_cast<int>(eventType)) != sent.end();
}

} // namespace brackwold
