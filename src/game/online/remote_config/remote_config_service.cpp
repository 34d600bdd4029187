/*
 * Keeps two tables of text, the defaults filled in the constructor and the remote values replaced
 * as a whole by a successful fetch, and converts to the wanted type only when a value is read. A
 * read tries the remote text first and then the default, so it works before the first fetch and
 * after a failed one. Fetches start from resumes and sign-ins, are spaced by an interval, and end
 * in a signal to the subscribers.
 */
#include "game/online/remote_config/remote_config_service.h"

#include "base/records/serialization.h"
#include "base/text/strings.h"
#include "base/time/i_clock.h"
#include "game/app/app_config.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/app/time/i_dispatcher.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/remote_config/remote_config_defaults.h"

namespace brackwold {
namespace {

namespace Keys = RemoteConfigKeys;

constexpr TimeSpan DebugFetchInterval = TimeSpan::FromMinutes(1);
constexpr TimeSpan ReleaseFetchInterval = TimeSpan::FromHours(1);

// Only bools are lowered before parsing, so that "True" from an operator reads like "true";
// strings come back untouched and therefore cannot fail here.
template <typename T>
T Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>)
        return text;
    else
        return FromText<T>(std::is_same_v<T, bool> ? ToLower(text) : text);
}

} // namespace

// Fills every default before Initialize runs, so getters work from construction on. A new key
// needs a line here, or Get throws for it until the backend sends a value.
RemoteConfigService::RemoteConfigService() {
    _logger.SetTag("RemoteConfig");
    const AppConfig& app = Inject();
    // Defaults are stored as text, like the remote values, so that one conversion serves both:
    // true becomes "true" and is parsed back on reading.
    const auto add = [this](const char* key, const auto& value) { _defaults.Add(key, fmt::to_string(value)); };
    add(Keys::ShowCloseButtonInRateUsPanel, true);
    add(Keys::RateUsPanelChapterTriggers, Serialize(_rateUs.ChapterTriggers));
    // The first reward must exist: at(0) throws on an empty list, and the service is then not
    // constructed.
    add(Keys::RateUsPanelMultiplier, _rateUs.Reward.at(0).Amount);
    add(Keys::RateUsPanelAndroidLayout, true);
    add(Keys::DailyFreeAdRewardsCoinsFirst, false);
    add(Keys::MaxLeaderboardEntries, _tuning.MaxLeaderboardEntries);
    add(Keys::GuildRequestGiftCooldown, _tuning.RequestGiftCooldownInHours);
    add(Keys::GuildMaxChatMessages, _tuning.MaxGuildChatMessages);
    add(Keys::GuildMaxInactiveDaysLeader, _tuning.GuildMaxInactiveDaysLeader);
    add(Keys::ReviveUseExponentialPriceIncrease, _tuning.ReviveUseExponentialPriceIncrease);
    add(Keys::DaysUntilAccountTermination, app.DaysUntilAccountTermination);
    add(Keys::EnableFaqSupportPanel, true);
    add(Keys::FeatureEnabledAdventure, true);
    add(Keys::AndroidStoreCommission, app.AndroidSettings.StoreCommissionFee);
    add(Keys::IosStoreCommission, app.IosSettings.StoreCommissionFee);
    add(Keys::AbTestGroup, "");
    add(Keys::CopyWebStoreBtnVisible, false);
}

void RemoteConfigService::Initialize() {
    // Set before any fetch ends: being initialized means that values can be read, not that remote
    // ones have come.
    _isInitialized = true;
    _dispatcher.OnApplicationPauseExit().StartWith().Subscribe([this] { TryFetchData().Forget(); }).AddTo(_disposer);
    // Without values yet, as after a launch while the backend could not be reached, a sign-in shows that it is back.
    _authentication.IsAuthenticated()
        .IfTrue()
        .AsUnit()
        .Filter([this] { return !_fetchedAt; })
        .Subscribe([this] { TryFetchData().Forget(); })
        .AddTo(_disposer);
}

void RemoteConfigService::LogLastFetchStatus() const {
    _logger.Log("Last fetch: {}", _lastFetchStatus);
}

template <typename T>
T RemoteConfigService::Get(std::string_view key, std::string_view kind) const {
    if (const std::string* remote = _remote.Find(key)) {
        try {
            return Convert<T>(*remote);
        } catch (const std::exception& error) {
            // A remote text that does not convert, such as "abc" for an int, is logged and falls
            // through to the default instead of reaching the caller.
            _logger.Write(LogType::Error, fmt::format("Failed to get {} value from Remote", kind),
                          fmt::format("Remote Key {}\n{}", key, error.what()));
        }
    }
    const std::string* fallback = _defaults.Find(key);
    if (!fallback)
        throw std::out_of_range(fmt::format("Failed to get default {} value for key {}", kind, key));
    // Outside the try: a default that does not convert throws to the caller.
    return Convert<T>(*fallback);
}

bool RemoteConfigService::GetBool(std::string_view key) const {
    return Get<bool>(key, "bool");
}

int RemoteConfigService::GetInt(std::string_view key) const {
    return Get<int>(key, "int");
}

float RemoteConfigService::GetFloat(std::string_view key) const {
    return Get<float>(key, "float");
}

std::string RemoteConfigService::GetString(std::string_view key) const {
    return Get<std::string>(key, "string");
}

// Get passes any text through as a string, so malformed JSON shows up only here and needs its own
// way back to the configured triggers.
std::vector<int> RemoteConfigService::RateUsPanelChapterTriggers() const {
    try {
        return ParseRecord<std::vector<int>>(GetString(Keys::RateUsPanelChapterTriggers));
    } catch (const DataError& error) {
        _logger.Write(LogType::Error, "Failed to parse rate_us_triggers string to JSON", error.what());
        return _rateUs.ChapterTriggers;
    }
}

float RemoteConfigService::GetStoreCommissionFee() const {
    return GetFloat(_platform.IsIos() ? Keys::IosStoreCommission : Keys::AndroidStoreCommission);
}

Task<> RemoteConfigService::TryFetchData() {
    IRemoteConfigClient* client = _cloud.RemoteConfig();
    if (!client)
        co_return;
    // Inside the interval the fetch is skipped but the subscribers are still signalled. Without a
    // client, or after a failed fetch, they are not.
    if (IsFetchDue()) {
        try {
            _remote = co_await client->Fetch();
        } catch (const std::exception& error) {
            // The old remote values and the old fetch time stay, so the values keep serving and
            // the next trigger finds the fetch still due.
            _lastFetchStatus = error.what();
            co_return;
        }
        _fetchedAt = _clock.UtcNow();
        _lastFetchStatus = "Success";
    }
    _valuesUpdated.OnNext();
}

bool RemoteConfigService::IsFetchDue() const {
    const TimeSpan interval = _environment.IsDebugBuild() ? DebugFetchInterval : ReleaseFetchInterval;
    // Abs covers a clock that was set back. Fetched at 12:00 and read at 10:00, the difference is
    // minus two hours; as an absolute value it exceeds the release interval and a fetch is due,
    // where the signed value would block fetching until 13:00.
    return !_fetchedAt || (_clock.UtcNow() - *_fetchedAt).Abs() >= interval;
}

} // namespace brackwold
