#pragma once

#include "base/records/named_enum.h"

#include <string_view>
#include <vector>

namespace brackwold {

enum class GameMode;
enum class HeroId;
enum class WaveType;
enum class WeaponId;
struct AdWatchedEvent;
struct TransactionData;

NAMED_ENUM(UiInteractionType, Close, FiveStars, OneToFourStars, Open, LogIn, Accept, Reject);

/// Where a run stands. Waves count from 1.
struct WaveReport {
    brackwold::GameMode GameMode{};
    int ChapterNumber = 0;
    int WaveNumber = 0;
    brackwold::WaveType WaveType{};
    bool IsLastWave = false;
    /// Seconds in this wave.
    float PlayTime = 0;
    HeroId Hero{};
    /// Negative in a mode that has none.
    int League = -1;
    int BossEventLevel = -1;
};

/// Reports what players do.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Sent by the session tracking when a session begins.
    virtual void TrackSessionStart() = 0;
    virtual void StartUpLoadingTime(float timeInSeconds) = 0;
    virtual void TrackUiPopupInteraction(std::string_view panelName, UiInteractionType interaction) = 0;
    virtual void TrackUiFeatureInteraction(std::string_view panelName, UiInteractionType interaction) = 0;
    virtual void TrackAdWatched(const AdWatchedEvent& ad) = 0;
    virtual void TrackAdWatched(const AdWatchedEvent& ad, const WaveReport& wave) = 0;
    /// An ad watched for one of the shop's daily free rewards.
    virtual void TrackAdDailyRewardWatched() = 0;
    /// A completed transaction, with the run's mode and chapter while a run is on.
    virtual void TrackTransaction(const TransactionData& transaction) = 0;

    virtual void TrackWaveStart(const WaveReport& wave) = 0;
    virtual void TrackWaveComplete(const WaveReport& wave) = 0;
    virtual void TrackWaveFail(const WaveReport& wave) = 0;
    virtual void TrackWaveQuit(const WaveReport& wave) = 0;
    virtual void TrackChapterComplete(GameMode gameMode, int chapterNumber) = 0;
    /// `rewardTier` counts the rewards claimed in the event so far, this one included.
    virtual void TrackTimeLimitedEventRewardClaimed(int eventId, int rewardTier) = 0;
    virtual void SendPerformanceMarker(GameMode gameMode, int chapterNumber, int waveNumber,
                                       const std::vector<WeaponId>& weapons) = 0;
};

} // namespace brackwold
