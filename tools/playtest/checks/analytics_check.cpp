/*
 * Walks the EventType and EventParam enums and logs an error where two members map to the same
 * outward name. Four maps, one for each pairing of enum and platform, remember which member took a
 * name first, so a name may recur across maps but not within one. The token map is used again for
 * a last pass over the funnel tokens, which has to follow the enum loop that fills it.
 */
#include "base/log/log.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "playtest/core/check.h"
#include "playtest/core/registry.h"

#include <map>

namespace brackwold {
namespace {

/// Reports a name that two members share, on one platform.
template <typename T>
void CheckUnique(std::map<std::string_view, T>& seen, std::string_view name, T member, std::string_view what) {
    // Members with an empty name are passed over, so several of them do not clash with one
    // another.
    if (name.empty())
        return;
    const auto [at, added] = seen.emplace(name, member);
    if (!added)
        LogError("{} and {} share the {} \"{}\"", at->second, member, what, name);
}

// Two events or parameters of one name would be counted as one by whoever reads the platforms.
void CheckAnalytics(Harness&) {
    std::map<std::string_view, EventType> events;
    std::map<std::string_view, EventType> tokens;
    for (const EventType type : EnumValues<EventType>()) {
        CheckUnique(events, ToAnalyticsEvent(type), type, "event name");
        const std::string_view token = ToAttributionEvent(type);
        CheckUnique(tokens, token, type, "attribution token");
        if (!token.empty() && token.size() != 6)
            LogError("The attribution token \"{}\" of {} does not have 6 characters", token, type);
    }
    std::map<std::string_view, EventParam> analytics;
    std::map<std::string_view, EventParam> attribution;
    for (const EventParam param : EnumValues<EventParam>()) {
        CheckUnique(analytics, ToAnalyticsParams(param), param, "parameter name");
        CheckUnique(attribution, ToAttributionParams(param), param, "attribution parameter");
    }
    // An empty token is accepted for an enum member but reported here, because this length test
    // makes no exception for it.
    for (const std::string_view token :
         {AttributionEvents::FunnelIntroTutorialFinished, AttributionEvents::FunnelFirstChapterFinished,
          AttributionEvents::FunnelChapter5Finished, AttributionEvents::FunnelChapter10Finished}) {
        CheckUnique(tokens, token, EventType::ChapterComplete, "attribution token");
        if (token.size() != 6)
            LogError("The attribution token \"{}\" does not have 6 characters", token);
    }
}

const Registered<ContentCheck> Check({"analytics", CheckAnalytics});

} // namespace
} // namespace brackwold
