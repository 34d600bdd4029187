/*
 * Translates event types and parameters into their analytics and attribution names, and works out
 * the numbered item parameters. Two constant tables hold the names, the Find overloads scan them
 * from the top, and the public functions pick a column. A value without a row raises an exception
 * when it is looked up, not at compile time. The item parameters are the exception: they have no
 * rows and are recognised by their range in the enum. No state is kept, so the calls may come in
 * any order.
 */
#include "game/services/analytics/analytics_catalogue.h"

#include <stdexcept>
#include <string>

namespace brackwold {

namespace {

// One event with its name in each of the two vocabularies. The views own nothing and point at
// constant text.
struct EventNames {
    EventType Type;
    std::string_view Analytics;
    std::string_view Attribution;
};

// Find takes the first row whose Type matches, so a second row for the same type would have no
// effect. A new EventType needs a row here before either lookup can take it.
constexpr EventNames Events[] = {
    {EventType::WaveComplete, "wave_complete", AttributionEvents::WaveComplete},
    {EventType::WaveFail, "wave_fail", AttributionEvents::WaveFail},
    {EventType::PowerUpUsage, "power_up_used", ""},
    {EventType::SessionStart, "custom_session_start", ""},
    {EventType::WaveStart, "wave_start", AttributionEvents::WaveStart},
    {EventType::WaveQuit, "wave_quit", AttributionEvents::WaveQuit},
    {EventType::AdWatched, "ad_watched", AttributionEvents::AdWatched},
    {EventType::AdRevenuePaid, "ad_revenue_paid", ""},
    {EventType::AdDailyRewardWatched, "ad_daily_reward_watched", ""},
    {EventType::EconomyTransaction, "economy_transaction", ""},
    {EventType::StartUpLoadingTime, "startup_loading_time", ""},
    {EventType::UiInteraction, "ui_interaction", ""},
    {EventType::TimeLimitedEventRewardClaimed, "time_limited_event_reward_claimed", ""},
    {EventType::ChapterComplete, "chapter_complete", AttributionEvents::ChapterComplete},
    {EventType::Chapter10CompletedIn24Hrs, "chapter_10_complete_within_24_hours",
     AttributionEvents::Chapter10CompletedIn24Hrs},
    {EventType::PerformanceMarker, "performance_marker", ""},
};

// One parameter in both vocabularies, which need not agree: ProductId is item_name for analytics
// but product_id for attribution, and ChapterNumber is chapter_number but level.
struct ParamNames {
    EventParam Param;
    std::string_view Analytics;
    std::string_view Attribution;
};

// The names that the local analytics platform gives its own predefined parameters are ours to choose.
constexpr ParamNames Params[] = {
    {EventParam::EventId, "event_id", ""},
    {EventParam::SequentialId, "sequential_id", ""},
    {EventParam::ChapterNumber, "chapter_number", "level"},
    {EventParam::WaveNumber, "wave_number", ""},
    {EventParam::GameMode, "game_mode", "game_mode"},
    {EventParam::LevelId, "level_id", "level_id"},
    {EventParam::Score, "score", ""},
    {EventParam::Stars, "stars", ""},
    {EventParam::MaxCombo, "max_combo", ""},
    {EventParam::PlayTimeInSeconds, "playtime_seconds", "playtime_seconds"},
    {EventParam::IsDebug, "is_debug", ""},
    {EventParam::RamUsage, "perf_ram_usage", ""},
    {EventParam::AverageFPS, "perf_average_fps", ""},
    {EventParam::HighestUnlockedLevel, "highest_unlocked_chapter", ""},
    {EventParam::PowerUpType, "power_up_type", ""},
    {EventParam::AdPlacement, "ad_placement", "ad_placement"},
    {EventParam::AdPlatform, "ad_platform", ""},
    {EventParam::AdType, "ad_type", "ad_type"},
    {EventParam::AdSource, "ad_source", ""},
    {EventParam::AdNetworkPlacement, "ad_network_placement", ""},
    {EventParam::AdUnitId, "ad_unit_name", ""},
    {EventParam::SessionNumber, "custom_session_number", ""},
    {EventParam::ProductId, "item_name", "product_id"},
    {EventParam::Currency, "currency", ""},
    {EventParam::Revenue, "revenue", ""},
    {EventParam::BackendUserId, "userBackend", ""},
    {EventParam::AttributionId, "attribution_id", ""},
    {EventParam::AdvertisingId, "advertising_id", ""},
    {EventParam::DeviceId, "device_id", ""},
    {EventParam::StartUpTimeInSeconds, "perf_startup_time_in_seconds", ""},
    {EventParam::EconomyTransactionData, "economy_transaction_data", ""},
    {EventParam::Source, "source", ""},
    {EventParam::AbTestGroup, "ab_test_group", ""},
    {EventParam::UserAction, "user_action", ""},
    {EventParam::UiType, "ui_type", ""},
    {EventParam::PanelName, "panel_name", ""},
    {EventParam::PremiumCurrency, "current_gems", ""},
    {EventParam::WaveType, "wave_type", ""},
    {EventParam::IsLastWave, "is_last_wave", ""},
    {EventParam::RewardTier, "reward_tier", ""},
    {EventParam::TimeLimitedEventId, "time_limited_event_id", ""},
    {EventParam::AdFormat, "ad_format", ""},
    {EventParam::Value, "value", ""},
    {EventParam::HasPushEnabled, "has_push_notifications_enabled", ""},
    {EventParam::HasSoundEnabled, "has_sound_enabled", ""},
    {EventParam::Hero, "hero", ""},
    {EventParam::League, "league", ""},
    {EventParam::BossEventBossLevel, "boss_event_boss_level", ""},
    {EventParam::Weapons, "weapons", ""},
};

// The reference points into the constant table, so it stays valid for the whole run.
const EventNames& Find(EventType type) {
    for (const EventNames& names : Events)
        if (names.Type == type)
            return names;
    throw std::out_of_range("param");
}

// Relies on the enum keeping ItemPayment1 to ItemPayout10 as one block of item parameters. Another
// member placed inside it would pass as one too, and would no longer raise the exception for a
// missing row.
bool IsItemParam(EventParam param) {
    const int value = static_cast<int>(param);
    return value >= static_cast<int>(EventParam::ItemPayment1) && value <= static_cast<int>(EventParam::ItemPayout10);
}

// Has three outcomes: a pointer to the row, null for an item parameter, and an exception for
// anything else. Null therefore means an item parameter to the callers, not an unknown one.
const ParamNames* Find(EventParam param) {
    for (const ParamNames& names : Params)
        if (names.Param == param)
            return &names;
    // Tested after the table, so a row added for an item parameter would take the place of its
    // member name.
    if (IsItemParam(param))
        return nullptr;
    throw std::out_of_range("param");
}

// The argument first must be number 1 of ten consecutive enum members. With ItemPayment1 and
// itemNumber 3, the result is the member two places after ItemPayment1.
EventParam ItemParam(EventParam first, int itemNumber) {
    // Without this check, 0 would give the value before the block and 11 the one after it, and the
    // cast would accept both.
    if (itemNumber < 1 || itemNumber > 10)
        throw std::logic_error("An item parameter is numbered from 1 to 10, not " + std::to_string(itemNumber));
    return static_cast<EventParam>(static_cast<int>(first) + itemNumber - 1);
}

} // namespace

std::string_view ToAnalyticsEvent(EventType type) {
    return Find(type).Analytics;
}

std::string_view ToAttributionEvent(EventType type) {
    return Find(type).Attribution;
}

std::string_view ToAnalyticsParams(EventParam param) {
    // The item parameters are named by their member names.
    const ParamNames* names = Find(param);
    // WaveType has a row and gives wave_type; ItemPayment1 has none and gives its member name, so
    // renaming an item member also changes the name returned here.
    return names ? names->Analytics : EnumName(param);
}

std::string_view ToAttributionParams(EventParam param) {
    const ParamNames* names = Find(param);
    // An item parameter gives an empty view here instead of an exception.
    return names ? names->Attribution : std::string_view();
}

// Items are numbered from 1 to 10; any other number throws std::logic_error.
EventParam GetItemPaymentParam(int itemNumber) {
    return ItemParam(EventParam::ItemPayment1, itemNumber);
}

// Takes the same numbers as GetItemPaymentParam but counts from ItemPayout1, so 10 lands nine
// places after it.
EventParam GetItemPayoutParam(int itemNumber) {
    return ItemParam(EventParam::ItemPayout1, itemNumber);
}

} // namespace brackwold
