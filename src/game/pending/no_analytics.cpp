/*
 * Binds an analytics service for the savegame scope that drops all it is told. Callers can report
 * waves, ads and popups without asking whether anyone listens, and nothing is stored, counted or
 * sent.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/services/analytics/i_analytics_service.h"

namespace brackwold {
namespace {

class NoAnalytics final : public IAnalyticsService {
public:
    void StartUpLoadingTime(float) override {}
    void TrackUiPopupInteraction(std::string_view, UiInteractionType) override {}
    void TrackUiFeatureInteraction(std::string_view, UiInteractionType) override {}
    void TrackAdWatched(const AdWatchedEvent&) override {}
    void TrackAdWatched(const AdWatchedEvent&, const WaveReport&) override {}
    void TrackAdDailyRewardWatched() override {}
    void TrackWaveStart(const WaveReport&) override {}
    void TrackWaveComplete(const WaveReport&) override {}
    void TrackWaveFail(const WaveReport&) override {}
    void TrackWaveQuit(const WaveReport&) override {}
    void TrackChapterComplete(GameMode, int) override {}
    void SendPerformanceMarker(GameMode, int, int, const std::vector<WeaponId>&) override {}
};

// Nothing refers to this constant by name. Constructing it hands over the scope and the binding,
// so without it this class would never be bound.
const Pending analytics(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoAnalytics, IAnalyticsService>();
});

} // namespace
} // namespace brackwold
