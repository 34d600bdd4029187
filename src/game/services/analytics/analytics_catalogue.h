#pragma once

#include "backend/protocol/attribution_events.h"
#include "base/records/named_enum.h"

#include <string_view>

namespace brackwold {

/// The events the game reports. The numbers are kept in savegames, so a member never changes its number.
NAMED_ENUM(EventType, WaveComplete = 0, WaveFail = 1, PowerUpUsage = 2, SessionStart = 3, WaveStart = 4, WaveQuit = 5,
           AdWatched = 6, AdRevenuePaid = 7, AdDailyRewardWatched = 8, EconomyTransaction = 11, StartUpLoadingTime = 12,
           UiInteraction = 13, TimeLimitedEventRewardClaimed = 14, ChapterComplete = 15, Chapter10CompletedIn24Hrs = 16,
           PerformanceMarker = 17);

/// The parameters of events, the common metadata among them.
NAMED_ENUM(EventParam, EventId = 0, SequentialId = 1, ChapterNumber = 2, WaveNumber = 3, GameMode = 4, LevelId = 5,
           Score = 6, Stars = 7, MaxCombo = 8, PlayTimeInSeconds = 9, IsDebug = 10, RamUsage = 11, AverageFPS = 12,
           HighestUnlockedLevel = 13, PowerUpType = 14, AdPlacement = 15, AdPlatform = 16, AdType = 17, AdSource = 18,
           AdNetworkPlacement = 19, AdUnitId = 20, SessionNumber = 21, ProductId = 22, Currency = 23, Revenue = 25,
           BackendUserId = 28, AttributionId = 29, AdvertisingId = 30, DeviceId = 31, StartUpTimeInSeconds = 32,
           EconomyTransactionData = 33, Source = 34, AbTestGroup = 35, ItemPayment1 = 36, ItemPayment2 = 37,
           ItemPayment3 = 38, ItemPayment4 = 39, ItemPayment5 = 40, ItemPayment6 = 41, ItemPayment7 = 42,
           ItemPayment8 = 43, ItemPayment9 = 44, ItemPayment10 = 45, ItemPayout1 = 46, ItemPayout2 = 47,
           ItemPayout3 = 48, ItemPayout4 = 49, ItemPayout5 = 50, ItemPayout6 = 51, ItemPayout7 = 52, ItemPayout8 = 53,
           ItemPayout9 = 54, ItemPayout10 = 55, UserAction = 56, UiType = 57, PanelName = 58, PremiumCurrency = 59,
           WaveType = 60, IsLastWave = 61, RewardTier = 62, TimeLimitedEventId = 63, AdFormat = 65, Value = 66,
           HasPushEnabled = 67, HasSoundEnabled = 68, Hero = 69, League = 71, BossEventBossLevel = 72, Weapons = 73);

/// The event name of the analytics platform. Throws std::out_of_range for a value outside the catalogue.
std::string_view ToAnalyticsEvent(EventType type);
/// The 6-character token of the attribution platform, or empty when the event has none.
std::string_view ToAttributionEvent(EventType type);

/// The parameter name of the analytics platform, or empty. Throws std::out_of_range outside the catalogue.
std::string_view ToAnalyticsParams(EventParam param);
/// The callback-parameter name of the attribution platform, or empty when the parameter is not sent there.
std::string_view ToAttributionParams(EventParam param);

/// For item numbers 1 to 10; throws std::logic_error for any other.
EventParam GetItemPaymentParam(int itemNumber);
EventParam GetItemPayoutParam(int itemNumber);

} // namespace brackwold
