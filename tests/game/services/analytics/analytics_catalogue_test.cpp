#include "backend/protocol/attribution_events.h"
#include "game/services/analytics/analytics_catalogue.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// The operators' tool reads an attribution event by the name of the analytics event that it goes beside, and a
// milestone by a name of its own.
TEST(AnalyticsCatalogueTest, TheServerReadsEachAttributionTokenByItsEventsName) {
    for (const EventType type : EnumValues<EventType>())
        if (const std::string_view token = ToAttributionEvent(type); !token.empty())
            EXPECT_EQ(AttributionEventName(token), ToAnalyticsEvent(type)) << token;
    for (const std::string_view milestone :
         {AttributionEvents::FunnelIntroTutorialFinished, AttributionEvents::FunnelFirstChapterFinished,
          AttributionEvents::FunnelChapter5Finished, AttributionEvents::FunnelChapter10Finished})
        EXPECT_TRUE(AttributionEventName(milestone).starts_with("funnel_")) << milestone;
}

} // namespace
} // namespace brackwold
