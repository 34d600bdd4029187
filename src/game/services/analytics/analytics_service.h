#pragma once

#include "base/inject/inject.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "game/services/analytics/i_analytics_service.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brackwold {

class DeviceIdentity;
class IAnalyticsPersistence;
class IAnalyticsPlatform;
class IAttributionPlatform;
class IAttributionService;
class ICurrenciesPersistence;
class IEntropy;
class IEnvironmentProvider;
class IFPSProvider;
class ILevelStateModel;
class ISceneManagementService;
class ItemCatalog;
class IProgressPersistence;
class IPushNotificationConnection;
class ITimeProvider;
class PreferencesManager;
struct SavegameMetadata;

/// The one sender of the game's analytics. Each call builds one event of the catalogue, adds the common metadata and
/// hands it to the analytics platform and, when the event has a token, to the attribution platform. Not re-entrant:
/// one parameter list is cleared and refilled by every call.
class AnalyticsService final : public IAnalyticsService {
public:
    /// The analytics platform takes no more parameters than this; the performance figures give way first.
    static constexpr int MaxParamsCount = 25;

    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    void TrackSessionStart() override;
    void StartUpLoadingTime(float timeInSeconds) override;
    void TrackUiPopupInteraction(std::string_view panelName, UiInteractionType interaction) override;
    void TrackUiFeatureInteraction(std::string_view panelName, UiInteractionType interaction) override;
    void TrackAdWatched(const AdWatchedEvent& ad) override;
    void TrackAdWatched(const AdWatchedEvent& ad, const WaveReport& wave) override;
    void TrackAdDailyRewardWatched() override;
    void TrackTransaction(const TransactionData& transaction) override;
    void TrackWaveStart(const WaveReport& wave) override;
    void TrackWaveComplete(const WaveReport& wave) override;
    void TrackWaveFail(const WaveReport& wave) override;
    void TrackWaveQuit(const WaveReport& wave) override;
    void TrackChapterComplete(GameMode gameMode, int chapterNumber) override;
    void TrackTimeLimitedEventRewardClaimed(int eventId, int rewardTier) override;
    void SendPerformanceMarker(GameMode gameMode, int chapterNumber, int waveNumber,
                               const std::vector<WeaponId>& weapons) override;

private:
    void Put(EventParam param, Value value) { _params.emplace_back(param, std::move(value)); }
    void Add(EventParam param, int value) { Put(param, Value(std::int64_t{value})); }
    void Add(EventParam param, bool value) { Put(param, Value(std::string(value ? "True" : "False"))); }
    void Add(EventParam param, std::string_view text) { Put(param, Value(std::string(text))); }
    void AddWave(const WaveReport& wave);
    /// Where the ad was shown, of what kind, what it earned and which network served it.
    void AddAd(const AdWatchedEvent& ad);
    void AddRunChapter();
    void TrackUiInteraction(std::string_view panelName, std::string_view uiType, UiInteractionType interaction);
    void TrackWave(EventType type, const WaveReport& wave);
    void LogAnalytics(EventType type);
    void AddMetadata();
    void SendAttribution(std::string_view token);

    IAnalyticsPlatform& _analytics = Inject();
    IAttributionPlatform& _attribution = Inject();
    IAttributionService& _attributionService = Inject();
    IAnalyticsPersistence& _persistence = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const IFPSProvider& _fps = Inject();
    PreferencesManager& _preferences = Inject();
    IProgressPersistence& _progress = Inject();
    const ICurrenciesPersistence& _currencies = Inject();
    const DeviceIdentity& _device = Inject();
    const SavegameMetadata& _metadata = Inject();
    const ITimeProvider& _time = Inject();
    IEntropy& _entropy = Inject();
    const IPushNotificationConnection& _push = Inject();
    const ISceneManagementService& _scenes = Inject();
    const ILevelStateModel& _levelState = Inject();
    const ItemCatalog& _items = Inject();
    std::vector<std::pair<EventParam, Value>> _params;
};

} // namespace brackwold
