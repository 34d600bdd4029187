/*
 * Holds the fixed strings under which analytics events and their parameters are sent. Event names
 * and parameter keys sit in separate namespaces, so a call site shows which of the two it passes.
 * A constant may be renamed freely in code, but changing its string starts a new series in the
 * reports and ends the old one. The constants are plain character pointers, so compare them by
 * content and not with ==.
 */
#pragma once

// The vocabulary that the backend's reports are built on.
namespace brackwold {

namespace AnalyticsEventNames {
inline constexpr const char* AdWatched = "ad_watched";
inline constexpr const char* AdRevenuePaid = "ad_revenue_paid";
inline constexpr const char* WaveQuit = "wave_quit";
inline constexpr const char* WaveFail = "wave_fail";
inline constexpr const char* WaveStart = "wave_start";
inline constexpr const char* WaveComplete = "wave_complete";
inline constexpr const char* ChapterComplete = "chapter_complete";
// The constant and its string differ here: the sent name ends in used, not usage. Search the
// reports by the string, never by the constant.
inline constexpr const char* PowerUpUsage = "power_up_used";
inline constexpr const char* SessionStart = "custom_session_start";
inline constexpr const char* EconomyTransaction = "economy_transaction";
inline constexpr const char* StartUpLoadingTime = "startup_loading_time";
inline constexpr const char* UiInteraction = "ui_interaction";
inline constexpr const char* TimeLimitedEventRewardClaimed = "time_limited_event_reward_claimed";
inline constexpr const char* AdDailyRewardWatched = "ad_daily_reward_watched";
// The condition is part of the name, so a different chapter or time limit needs a new event and
// not a new value here.
inline constexpr const char* Chapter10CompletedIn24Hrs = "chapter_10_complete_within_24_hours";
inline constexpr const char* PerformanceMarker = "performance_marker";
} // namespace AnalyticsEventNames

namespace AnalyticsParamNames {
// Sent as event_id, which is easily confused with the id of a timed event. That one has its own
// key, time_limited_event_id, further down.
inline constexpr const char* Guid = "event_id";
inline constexpr const char* SequentialId = "sequential_id";
inline constexpr const char* AdPlacement = "ad_placement";
inline constexpr const char* AdNetworkPlacement = "ad_network_placement";
inline constexpr const char* AdType = "ad_type";
inline constexpr const char* LevelId = "level_id";
inline constexpr const char* Score = "score";
inline constexpr const char* Stars = "stars";
inline constexpr const char* MaxCombo = "max_combo";
inline constexpr const char* PowerUpType = "power_up_type";
inline constexpr const char* IsDebug = "is_debug";
// This key and the next two share the perf_ prefix, which keeps them together when keys are sorted
// by name.
inline constexpr const char* RamUsage = "perf_ram_usage";
inline constexpr const char* AverageFPS = "perf_average_fps";
inline constexpr const char* StartUpTimeInSeconds = "perf_startup_time_in_seconds";
inline constexpr const char* HighestUnlockedChapter = "highest_unlocked_chapter";
inline constexpr const char* SessionNumber = "custom_session_number";
inline constexpr const char* Reason = "reason";
inline constexpr const char* PanelName = "panel_name";
inline constexpr const char* UiType = "ui_type";
inline constexpr const char* UserAction = "user_action";
inline constexpr const char* PremiumCurrency = "current_gems";
// The one key here in camel case. It has to keep that spelling, since keys are matched as text.
inline constexpr const char* BackendUserId = "userBackend";
inline constexpr const char* AttributionId = "attribution_id";
inline constexpr const char* AdvertisingId = "advertising_id";
inline constexpr const char* DeviceId = "device_id";
inline constexpr const char* EconomyTransactionData = "economy_transaction_data";
inline constexpr const char* Source = "source";
// The type brackwold::GameMode has the same name. Keep the AnalyticsParamNames qualifier at call
// sites, because a using-directive for this namespace would make a plain GameMode ambiguous.
inline constexpr const char* GameMode = "game_mode";
inline constexpr const char* ChapterNumber = "chapter_number";
inline constexpr const char* WaveNumber = "wave_number";
inline constexpr const char* WaveType = "wave_type";
inline constexpr const char* IsLastWave = "is_last_wave";
inline constexpr const char* RewardTier = "reward_tier";
inline constexpr const char* TimeLimitedEventId = "time_limited_event_id";
inline constexpr const char* Revenue = "revenue";
inline constexpr const char* HasPushEnabled = "has_push_notifications_enabled";
inline constexpr const char* HasSoundEnabled = "has_sound_enabled";
inline constexpr const char* Hero = "hero";
inline constexpr const char* AbTestGroup = "ab_test_group";
inline constexpr const char* League = "league";
inline constexpr const char* BossEventBossLevel = "boss_event_boss_level";
inline constexpr const char* Weapons = "weapons";
} // namespace AnalyticsParamNames

} // namespace brackwold
