#pragma once

#include "base/reactive/observable.h"
#include "game/online/remote_config/remote_config_keys.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// Values that the operators can change without a release. Each has a default that holds until the backend gives
/// another, so they can be read at any time.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual bool IsInitialized() const = 0;
    /// After every fetch that succeeded, whether or not anything changed.
    virtual Observable<Unit> OnValuesUpdated() const = 0;
    virtual void LogLastFetchStatus() const = 0;

    /// These throw for a key that has no value at all.
    virtual bool GetBool(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;

    virtual std::vector<int> RateUsPanelChapterTriggers() const = 0;
    /// The part of a price that the platform's store keeps, from 0 to 1.
    virtual float GetStoreCommissionFee() const = 0;

    bool ShowCloseButtonInRateUsPanel() const { return GetBool(RemoteConfigKeys::ShowCloseButtonInRateUsPanel); }
    bool RateUsPanelAndroidLayout() const { return GetBool(RemoteConfigKeys::RateUsPanelAndroidLayout); }
    int RateUsPanelMultiplier() const { return GetInt(RemoteConfigKeys::RateUsPanelMultiplier); }
    bool DailyFreeAdRewardsCoinsFirst() const { return GetBool(RemoteConfigKeys::DailyFreeAdRewardsCoinsFirst); }
    bool EnableFaqSupportPanel() const { return GetBool(RemoteConfigKeys::EnableFaqSupportPanel); }
    int MaxLeaderboardEntries() const { return GetInt(RemoteConfigKeys::MaxLeaderboardEntries); }
    int GuildRequestGiftCooldownInHours() const { return GetInt(RemoteConfigKeys::GuildRequestGiftCooldown); }
    int GuildMaxChatMessages() const { return GetInt(RemoteConfigKeys::GuildMaxChatMessages); }
    int GuildMaxInactiveDaysLeader() const { return GetInt(RemoteConfigKeys::GuildMaxInactiveDaysLeader); }
    bool ReviveUseExponentialPriceIncrease() const {
        return GetBool(RemoteConfigKeys::ReviveUseExponentialPriceIncrease);
    }
    int DaysUntilAccountTermination() const { return GetInt(RemoteConfigKeys::DaysUntilAccountTermination); }
    bool FeatureEnabledAdventure() const { return GetBool(RemoteConfigKeys::FeatureEnabledAdventure); }
    std::string AbTestGroup() const { return GetString(RemoteConfigKeys::AbTestGroup); }
    bool IsCopyWebStoreBtnVisible() const { return GetBool(RemoteConfigKeys::CopyWebStoreBtnVisible); }
};

} // namespace brackwold
