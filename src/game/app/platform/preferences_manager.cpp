/*
 * Maps named settings to keys in the preference store. The named getters and setters go through
 * the general accessors, which turn booleans into integers and 64-bit integers into decimal text
 * before they reach the store. Getters ask the store on each call, so the last server time is the
 * one setting that this class holds itself. That value is loaded once in the constructor and
 * written back through a callback. Setters hand their value to the store straight away, and `Save`
 * is a separate step.
 */
#include "game/app/platform/preferences_manager.h"

#include "base/text/strings.h"
#include "base/time/i_clock.h"
#include "engine/device/preference_store.h"

namespace brackwold {
namespace {
namespace keys {

// A renamed key no longer finds the value saved under the old name, and its getter falls back to
// the default.
constexpr const char* GdprAccepted = "Gdpr.Accepted";
constexpr const char* MusicVolume = "Audio.MusicVolume";
constexpr const char* SfxVolume = "Audio.SfxVolume";
constexpr const char* VibrationEnabled = "Haptics.VibrationEnabled";
constexpr const char* PerformanceModeEnabled = "PerformanceMode";
constexpr const char* UserId = "UserInfo.Id";
constexpr const char* BackendUserId = "UserInfo.BackendUserId";
constexpr const char* AppleUserId = "Auth.AppleUserIdKey";
constexpr const char* AdvertisingId = "Advertising.Id";
constexpr const char* InstallationsToken = "Backend.InstallationsToken";
constexpr const char* SignInState = "SignInState";
constexpr const char* QuickSavegame = "Savegame.QuickSave";
constexpr const char* LoadingScreenKey = "LoadingScreenKey";
constexpr const char* OverrideableLoadingScreenKey = "OverrideableLoadingScreenKey";
constexpr const char* LastReceivedServerTime = "Backend.LastReceivedServerTime";

} // namespace keys
} // namespace

// The initializer already calls `GetLong` and the clock, which works because `_store` and `_clock`
// are declared before this member and so are bound first. Moving the member above them would break
// that. The clock is read on each construction, even when a stored time then replaces its value.
// The callback captures `this`, so the object must stay at its address.
PreferencesManager::PreferencesManager()
    : _lastReceivedServerTime(
          DateTimeOffset::FromUnixTimeMilliseconds(
              GetLong(keys::LastReceivedServerTime, _clock.UtcNow().ToUnixTimeMilliseconds())),
          [this](DateTimeOffset time) { SetLong(keys::LastReceivedServerTime, time.ToUnixTimeMilliseconds()); }) {}

bool PreferencesManager::GdprAccepted() const {
    return GetBool(keys::GdprAccepted);
}

void PreferencesManager::SetGdprAccepted(bool value) {
    SetBool(keys::GdprAccepted, value);
}

// Gives 1 until a volume has been stored. Neither this nor the setter clamps, so the range is up
// to the caller.
float PreferencesManager::MusicVolume() const {
    return GetFloat(keys::MusicVolume, 1);
}

void PreferencesManager::SetMusicVolume(float value) {
    SetFloat(keys::MusicVolume, value);
}

float PreferencesManager::SfxVolume() const {
    return GetFloat(keys::SfxVolume, 1);
}

void PreferencesManager::SetSfxVolume(float value) {
    SetFloat(keys::SfxVolume, value);
}

// Starts as true until a choice is stored, unlike the GDPR and performance mode switches, which
// start as false.
bool PreferencesManager::VibrationEnabled() const {
    return GetBool(keys::VibrationEnabled, true);
}

void PreferencesManager::SetVibrationEnabled(bool value) {
    SetBool(keys::VibrationEnabled, value);
}

bool PreferencesManager::PerformanceModeEnabled() const {
    return GetBool(keys::PerformanceModeEnabled);
}

void PreferencesManager::SetPerformanceModeEnabled(bool value) {
    SetBool(keys::PerformanceModeEnabled, value);
}

// Empty until an id has been stored, like the other text settings below, so a missing id looks the
// same as one stored empty.
std::string PreferencesManager::UserId() const {
    return GetString(keys::UserId);
}

void PreferencesManager::SetUserId(std::string value) {
    SetString(keys::UserId, std::move(value));
}

std::string PreferencesManager::BackendUserId() const {
    return GetString(keys::BackendUserId);
}

void PreferencesManager::SetBackendUserId(std::string value) {
    SetString(keys::BackendUserId, std::move(value));
}

std::string PreferencesManager::AppleUserId() const {
    return GetString(keys::AppleUserId);
}

void PreferencesManager::SetAppleUserId(std::string value) {
    SetString(keys::AppleUserId, std::move(value));
}

std::string PreferencesManager::AdvertisingId() const {
    return GetString(keys::AdvertisingId);
}

void PreferencesManager::SetAdvertisingId(std::string value) {
    SetString(keys::AdvertisingId, std::move(value));
}

std::string PreferencesManager::InstallationsToken() const {
    return GetString(keys::InstallationsToken);
}

void PreferencesManager::SetInstallationsToken(std::string value) {
    SetString(keys::InstallationsToken, std::move(value));
}

// Zero until something is stored. The number is passed through without a check, so its meaning is
// the caller's to define.
int PreferencesManager::SignInState() const {
    return GetInt(keys::SignInState);
}

void PreferencesManager::SetSignInState(int value) {
    SetInt(keys::SignInState, value);
}

std::string PreferencesManager::QuickSavegame() const {
    return GetString(keys::QuickSavegame);
}

void PreferencesManager::SetQuickSavegame(std::string value) {
    SetString(keys::QuickSavegame, std::move(value));
}

std::string PreferencesManager::LoadingScreenKey() const {
    return GetString(keys::LoadingScreenKey);
}

void PreferencesManager::SetLoadingScreenKey(std::string value) {
    SetString(keys::LoadingScreenKey, std::move(value));
}

std::string PreferencesManager::OverrideableLoadingScreenKey() const {
    return GetString(keys::OverrideableLoadingScreenKey);
}

void PreferencesManager::SetOverrideableLoadingScreenKey(std::string value) {
    SetString(keys::OverrideableLoadingScreenKey, std::move(value));
}

// Counts any stored number but zero as true. The fallback travels as a number too: with no entry
// and a fallback of true, `GetInt` gives 1 and the result is true.
bool PreferencesManager::GetBool(const std::string& key, bool fallback) const {
    return GetInt(key, fallback ? 1 : 0) != 0;
}

void PreferencesManager::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// Reads the decimal text that `SetLong` writes. The text is fetched without a fallback of its own,
// so a missing key reaches the parser as empty text, and whatever yields no number becomes the
// fallback here.
std::int64_t PreferencesManager::GetLong(const std::string& key, std::int64_t fallback) const {
    return ParseInteger<std::int64_t>(GetString(key)).value_or(fallback);
}

// Goes through text because a Unix time in milliseconds, such as 1700000000000, exceeds the
// 2147483647 that a 32-bit `int` can hold.
void PreferencesManager::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

int PreferencesManager::GetInt(const std::string& key, int fallback) const {
    return _store.GetInt(key, fallback);
}

void PreferencesManager::SetInt(const std::string& key, int value) {
    _store.SetInt(key, value);
}

float PreferencesManager::GetFloat(const std::string& key, float fallback) const {
    return _store.GetFloat(key, fallback);
}

void PreferencesManager::SetFloat(const std::string& key, float value) {
    _store.SetFloat(key, value);
}

std::string PreferencesManager::GetString(const std::string& key, const std::string& fallback) const {
    return _store.GetString(key, fallback);
}

void PreferencesManager::SetString(const std::string& key, std::string value) {
    _store.SetString(key, std::move(value));
}

// No setter here calls this, so a caller that needs its change on disk at once must do so after
// setting it.
void PreferencesManager::Save() {
    _store.Save();
}

} // namespace brackwold
