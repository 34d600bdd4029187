#pragma once

#include "game/app/platform/i_preferences_manager.h"
#include "game/online/user/i_user_info_service.h"

namespace brackwold {

/// Reads the ids from the preferences, so it can answer before the savegame has loaded.
class UserInfoService final : public IUserInfoService {
public:
    std::string GetUserId() const override {
        const std::string account = GetBackendUserId();
        return account.empty() ? _preferences.UserId() : _preferences.UserId() + " / " + account;
    }
    std::string GetBackendUserId() const override { return _preferences.BackendUserId(); }

private:
    IPreferencesManager& _preferences = Inject();
};

} // namespace brackwold
