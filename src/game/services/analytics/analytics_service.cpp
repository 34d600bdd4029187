/*
 * Builds each analytics event in one shared parameter list and sends it to up to two platforms. A
 * tracker clears _params, adds what belongs to its event and ends in LogAnalytics, which appends
 * the metadata, lets the catalogue pick the names and keys for each platform, and records the type
 * as sent. The Add helpers only append, so a tracker that skipped the clear would send the
 * previous event's parameters as well. TrackChapterComplete is the exception: its funnel events go
 * straight to the attribution platform, without parameter list or metadata.
 */
#include "game/services/analytics/analytics_service.h"

#include "base/crypto/entropy.h"
#include "base/json/json.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/platform/device_identity.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/probes/i_fps_provider.h"
#include "game/app/probes/ram_usage.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/currency_type.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/persistence/savegame.h"
#include "game/powerups/weapon_id.h"
#include "game/run/game_mode.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/hero_id.h"
#include "game/run/wave_type.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/analytics/analytics_platforms.h"
#include "game/services/analytics/i_analytics_persistence.h"

#include <stdexcept>

namespace brackwold {

namespace {

// The switch has no default, so the throw is reached only by a value outside the cases. The views
// point at string literals and stay valid after the return.
std::string_view ToEventString(UiInteractionType type) {
    switch (type) {
    case UiInteractionType::Close: return "close";
    case UiInteractionType::FiveStars: return "five_stars";
    case UiInteractionType::OneToFourStars: return "onetofour_stars";
    case UiInteractionType::Open: return "open";
    case UiInteractionType::LogIn: return "login";
    case UiInteractionType::Accept: return "accept";
    case UiInteractionType::Reject: return "reject";
    }
    throw std::out_of_range("uiInteractionType");
}

// Numbers keep their type for the analytics platform, unlike in ToText, which flattens everything
// to text for attribution. A Value that holds nothing becomes an empty string.
Json ToAnalyticsValue(const AnalyticsService::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return "";
}

std::string ToText(const AnalyticsService::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    // std::to_string writes a double with six decimals, so a revenue of 0.0000004 would come out
    // as 0.000000. The JSON form keeps such small amounts.
    if (const auto* number = std::get_if<double>(&value))
        return Json(*number).dump();
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return "";
}

} // namespace

// The session number is read in AddMetadata, so the caller must have raised it before this call,
// as SessionTrackingModel::Return does.
void AnalyticsService::TrackSessionStart() {
    _params.clear();
    // One audible channel is enough: music at 0 with effects at 0.5 still counts as sound on.
    const bool soundOn = _preferences.MusicVolume() > 0 || _preferences.SfxVolume() > 0;
    Add(EventParam::HasPushEnabled, _push.HasPermission());
    Add(EventParam::HasSoundEnabled, soundOn);
    LogAnalytics(EventType::SessionStart);
}

void AnalyticsService::StartUpLoadingTime(float timeInSeconds) {
    _params.clear();
    // Add has no overload for a double. Its int and bool overloads would both accept one by
    // conversion and make the call ambiguous, so doubles go through Put.
    Put(EventParam::StartUpTimeInSeconds, Value(double{timeInSeconds}));
    LogAnalytics(EventType::StartUpLoadingTime);
}

void AnalyticsService::TrackUiPopupInteraction(std::string_view panelName, UiInteractionType interaction) {
    TrackUiInteraction(panelName, "popup", interaction);
}

void AnalyticsService::TrackUiFeatureInteraction(std::string_view panelName, UiInteractionType interaction) {
    TrackUiInteraction(panelName, "fullscreen", interaction);
}

// The texts arrive as string_view, which selects the text overload of Add. A bare literal passed
// to Add would convert to bool first and be sent as "True".
void AnalyticsService::TrackUiInteraction(std::string_view panelName, std::string_view uiType,
                                          UiInteractionType interaction) {
    _params.clear();
    Add(EventParam::PanelName, panelName);
    Add(EventParam::UiType, uiType);
    Add(EventParam::UserAction, ToEventString(interaction));
    LogAnalytics(EventType::UiInteraction);
}

// Appends without clearing, so that the wave's parameters added before it survive.
void AnalyticsService::AddAd(const AdWatchedEvent& ad) {
    Add(EventParam::AdPlacement, EnumName(ad.AdPlacement));
    Add(EventParam::AdType, EnumName(ad.AdType));
    Put(EventParam::Revenue, Value(ad.Revenue));
    Add(EventParam::AdSource, ad.AdNetwork);
    Add(EventParam::AdUnitId, ad.AdUnitId);
    Add(EventParam::AdNetworkPlacement, ad.AdNetworkAdPlacement);
}

void AnalyticsService::TrackAdWatched(const AdWatchedEvent& ad) {
    _params.clear();
    AddAd(ad);
    LogAnalytics(EventType::AdWatched);
}

// Sends the same event type as the overload without a wave. AddWave is not used here because it
// would also add play time and hero, which GameplayAdsTrackingModel leaves at their defaults.
void AnalyticsService::TrackAdWatched(const AdWatchedEvent& ad, const WaveReport& wave) {
    _params.clear();
    Add(EventParam::GameMode, EnumName(wave.GameMode));
    Add(EventParam::ChapterNumber, wave.ChapterNumber);
    Add(EventParam::WaveNumber, wave.WaveNumber);
    Add(EventParam::WaveType, EnumName(wave.WaveType));
    Add(EventParam::IsLastWave, wave.IsLastWave);
    AddAd(ad);
    LogAnalytics(EventType::AdWatched);
}

void AnalyticsService::TrackAdDailyRewardWatched() {
    _params.clear();
    LogAnalytics(EventType::AdDailyRewardWatched);
}

void AnalyticsService::TrackTransaction(const TransactionData& transaction) {
    _params.clear();
    if (transaction.IapProduct)
        Add(EventParam::ProductId, transaction.IapProduct->StoreId);
    if (transaction.AdPlacement)
        Add(EventParam::AdPlacement, EnumName(*transaction.AdPlacement));
    Add(EventParam::Source, EnumName(transaction.Source));
    // The level state is asked for mode and chapter only in the gameplay scene; elsewhere the
    // transaction goes out without them.
    if (_scenes.CurrentSceneIndex().Value() == SceneIndex::Gameplay)
        AddRunChapter();

    // Each item takes one parameter, holding a small JSON object as text. The parameters count
    // from 1 while the index counts from 0, so items[0] goes to param(1). At most ten are sent per
    // list: of twelve payout items, the last two are left out.
    const auto addItems = [this](const ItemList& items, EventParam (*param)(int)) {
        for (std::size_t index = 0; index < items.size() && index < 10; ++index) {
            const ItemDto& item = items[index];
            Json text = Json::object();
            text["Id"] = item.Id;
            text["Name"] = _items.GetItem(item.Id).Item.Name();
            text["Amount"] = item.Amount;
            Add(param(static_cast<int>(index) + 1), text.dump());
        }
    };
    addItems(transaction.Payment, GetItemPaymentParam);
    addItems(transaction.Payout, GetItemPayoutParam);
    LogAnalytics(EventType::EconomyTransaction);
}

// ChapterNumber carries a different figure in each mode: the selected chapter, a league or a
// stage. Read it together with GameMode, which is added first and is the only parameter for the
// playgrounds and the boss event. A new mode needs its own case here, or a transaction made in it
// throws.
void AnalyticsService::AddRunChapter() {
    const GameMode mode = _levelState.GameMode();
    Add(EventParam::GameMode, EnumName(mode));
    switch (mode) {
    case GameMode::Normal:
    case GameMode::Hard: Add(EventParam::ChapterNumber, _levelState.SelectedChapter()); return;
    case GameMode::Dungeon: Add(EventParam::ChapterNumber, _levelState.DungeonEvent().League); return;
    case GameMode::GuildMission: Add(EventParam::ChapterNumber, _levelState.GuildMission().GuildLeague); return;
    // The runestone adventure is played on the adventure's stages.
    case GameMode::Adventure:
    case GameMode::RunestoneAdventure: Add(EventParam::ChapterNumber, _levelState.Adventure().Stage); return;
    case GameMode::Arena: Add(EventParam::ChapterNumber, _levelState.Arena().Stage); return;
    case GameMode::TestPlayground:
    case GameMode::HeroPlayground:
    case GameMode::BossEvent: return;
    }
    throw std::out_of_range("gameMode");
}

// The part shared by start, complete, fail and quit. League and boss level are left to the
// callers, since only some of these events carry them.
void AnalyticsService::AddWave(const WaveReport& wave) {
    Add(EventParam::GameMode, EnumName(wave.GameMode));
    Add(EventParam::ChapterNumber, wave.ChapterNumber);
    Add(EventParam::WaveNumber, wave.WaveNumber);
    Add(EventParam::WaveType, EnumName(wave.WaveType));
    Add(EventParam::IsLastWave, wave.IsLastWave);
    Put(EventParam::PlayTimeInSeconds, Value(double{wave.PlayTime}));
    Add(EventParam::Hero, EnumName(wave.Hero));
}

void AnalyticsService::TrackWaveStart(const WaveReport& wave) {
    _params.clear();
    AddWave(wave);
    // -1 stands for no league, while 0 is a real value and is sent.
    if (wave.League >= 0)
        Add(EventParam::League, wave.League);
    LogAnalytics(EventType::WaveStart);
}

void AnalyticsService::TrackWaveComplete(const WaveReport& wave) {
    _params.clear();
    AddWave(wave);
    if (wave.League >= 0)
        Add(EventParam::League, wave.League);
    if (wave.BossEventLevel >= 0)
        Add(EventParam::BossEventBossLevel, wave.BossEventLevel);
    LogAnalytics(EventType::WaveComplete);
}

void AnalyticsService::TrackWaveFail(const WaveReport& wave) {
    TrackWave(EventType::WaveFail, wave);
}

void AnalyticsService::TrackWaveQuit(const WaveReport& wave) {
    TrackWave(EventType::WaveQuit, wave);
}

void AnalyticsService::TrackWave(EventType type, const WaveReport& wave) {
    _params.clear();
    AddWave(wave);
    LogAnalytics(type);
}

void AnalyticsService::TrackChapterComplete(GameMode gameMode, int chapterNumber) {
    // Other modes report nothing here, and neither does a negative chapter.
    if (gameMode != GameMode::Normal || chapterNumber < 0)
        return;
    const Json none = Json::object();
    // Chapter 0 reports only the finished tutorial and returns before ChapterComplete. The other
    // milestones send two events: chapter 5 gives FunnelChapter5Finished and then ChapterComplete
    // with level "5", while chapter 6 gives ChapterComplete alone.
    switch (chapterNumber) {
    case 0: _attribution.TrackEvent(AttributionEvents::FunnelIntroTutorialFinished, none, none); return;
    case 1: _attribution.TrackEvent(AttributionEvents::FunnelFirstChapterFinished, none, none); break;
    case 5: _attribution.TrackEvent(AttributionEvents::FunnelChapter5Finished, none, none); break;
    case 10: _attribution.TrackEvent(AttributionEvents::FunnelChapter10Finished, none, none); break;
    default: break;
    }
    _attribution.TrackEvent(AttributionEvents::ChapterComplete, Json{{"level", std::to_string(chapterNumber)}}, none);

    // The comparison is strict, so a savegame exactly 24 hours old no longer qualifies.
    const bool withinADay = _time.UtcNow() - _metadata.CreatedUtc < TimeSpan::FromDays(1);
    // LogAnalytics marks the type as sent in the savegame's record, and this check reads the mark,
    // so finishing chapter 10 again on the first day does not repeat the event.
    if (chapterNumber == 10 && withinADay && !_persistence.HasSentEventBefore(EventType::Chapter10CompletedIn24Hrs)) {
        _params.clear();
        LogAnalytics(EventType::Chapter10CompletedIn24Hrs);
    }
}

void AnalyticsService::TrackTimeLimitedEventRewardClaimed(int eventId, int rewardTier) {
    _params.clear();
    Add(EventParam::TimeLimitedEventId, eventId);
    Add(EventParam::RewardTier, rewardTier);
    LogAnalytics(EventType::TimeLimitedEventRewardClaimed);
}

void AnalyticsService::SendPerformanceMarker(GameMode gameMode, int chapterNumber, int waveNumber,
                                             const std::vector<WeaponId>& weapons) {
    _params.clear();
    // Starting from an explicit array makes an empty weapon list "[]". Weapons numbered 3 and 7
    // become the text "[3,7]", which takes a single parameter.
    Json list = Json::array();
    for (const WeaponId weapon : weapons)
        list.push_back(static_cast<int>(weapon));
    Add(EventParam::GameMode, EnumName(gameMode));
    Add(EventParam::ChapterNumber, chapterNumber);
    Add(EventParam::WaveNumber, waveNumber);
    Add(EventParam::Weapons, list.dump());
    LogAnalytics(EventType::PerformanceMarker);
}

// Must run once per event and after the event's own parameters: GetSequentialId advances the saved
// counter with each call, and the room check at the end counts everything added so far.
void AnalyticsService::AddMetadata() {
    Add(EventParam::EventId, _entropy.NextGuid());
    Add(EventParam::SequentialId, _persistence.GetSequentialId());
    Add(EventParam::IsDebug, _environment.IsSandboxAnalytics());
    Add(EventParam::SessionNumber, _persistence.SessionNumber().Value());
    Add(EventParam::BackendUserId, _preferences.BackendUserId());
    Add(EventParam::AttributionId, _attributionService.AttributionId());
    Add(EventParam::AdvertisingId, _preferences.AdvertisingId());
    Add(EventParam::DeviceId, _device.Id());
    Add(EventParam::HighestUnlockedLevel, _progress.Normal().CurrentChapter().Value());
    Put(EventParam::PremiumCurrency, Value(_currencies.GetCurrency(CurrencyType::Gems).Value()));
    if (!_persistence.AbTestGroup().empty())
        Add(EventParam::AbTestGroup, _persistence.AbTestGroup());
    // The two figures go in together or not at all. With 23 parameters both fit and make 25; with
    // 24 only one place is left and both are dropped. The cast keeps the subtraction signed, so a
    // longer list gives a negative number and not a huge one.
    if (MaxParamsCount - static_cast<int>(_params.size()) >= 2) {
        Add(EventParam::RamUsage, GetRamUsageMb());
        Add(EventParam::AverageFPS, _fps.AverageFps());
    }
}

// Metadata comes first because both platforms read the finished list. Each platform is served on
// its own terms: an empty name or token skips that platform, and an empty key drops just that
// parameter.
void AnalyticsService::LogAnalytics(EventType type) {
    AddMetadata();

    if (const std::string_view name = ToAnalyticsEvent(type); !name.empty()) {
        Json parameters = Json::object();
        for (const auto& [param, value] : _params)
            if (const std::string_view key = ToAnalyticsParams(param); !key.empty())
                parameters[std::string(key)] = ToAnalyticsValue(value);
        _analytics.LogEvent(name, parameters);
    }
    if (const std::string_view token = ToAttributionEvent(type); !token.empty())
        SendAttribution(token);
    // Runs for every type, even one that neither platform has a name for, so HasSentEventBefore
    // does not depend on the catalogue.
    _persistence.SetEventSent(type);
}

// Values are all sent as text here. Metadata passes through the same key filter as the event's own
// parameters.
void AnalyticsService::SendAttribution(std::string_view token) {
    Json callback = Json::object();
    Json partner = Json::object();
    for (const auto& [param, value] : _params) {
        const std::string_view key = ToAttributionParams(param);
        if (key.empty())
            continue;
        // The ad placement goes into both objects, to the partner under a fixed key, but only when
        // the catalogue also gives it an attribution key.
        if (param == EventParam::AdPlacement)
            partner["ad_placement"] = ToText(value);
        callback[std::string(key)] = ToText(value);
    }
    _attribution.TrackEvent(token, callback, partner);
}

} // namespace brackwold
