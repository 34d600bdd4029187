#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"

#include <cstdint>
#include <string>

namespace brackwold {

class IClock;
class PreferenceStore;

/// The settings, caches and identifiers of this device. Progress belongs in the savegame instead. A feature with a
/// key of its own uses the general accessors.
class PreferencesManager {
public:
    PreferencesManager();

    bool GdprAccepted() const;
    void SetGdprAccepted(bool value);
    float MusicVolume() const;
    void SetMusicVolume(float value);
    float SfxVolume() const;
    void SetSfxVolume(float value);
    bool VibrationEnabled() const;
    void SetVibrationEnabled(bool value);
    bool PerformanceModeEnabled() const;
    void SetPerformanceModeEnabled(bool value);

    /// The id of the savegame in use.
    std::string UserId() const;
    void SetUserId(std::string value);
    std::string BackendUserId() const;
    void SetBackendUserId(std::string value);
    std::string AppleUserId() const;
    void SetAppleUserId(std::string value);
    std::string AdvertisingId() const;
    void SetAdvertisingId(std::string value);
    std::string InstallationsToken() const;
    void SetInstallationsToken(std::string value);
    int SignInState() const;
    void SetSignInState(int value);
    std::string QuickSavegame() const;
    void SetQuickSavegame(std::string value);

    /// The loading screen's picture. The second key wins unless it is empty.
    std::string LoadingScreenKey() const;
    void SetLoadingScreenKey(std::string value);
    std::string OverrideableLoadingScreenKey() const;
    void SetOverrideableLoadingScreenKey(std::string value);

    /// The device's clock until a time has been stored. It is kept to the millisecond.
    ReactiveProperty<DateTimeOffset>& LastReceivedServerTime() { return _lastReceivedServerTime; }

    bool GetBool(const std::string& key, bool fallback = false) const;
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
    void SetLong(const std::string& key, std::int64_t value);
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);

    /// Writes to the disk now.
    void Save();

private:
    PreferenceStore& _store = Inject();
    IClock& _clock = Inject();
    ReactivePropertyWrapper<DateTimeOffset> _lastReceivedServerTime;
};

} // namespace brackwold
