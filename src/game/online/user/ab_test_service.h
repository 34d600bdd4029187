/*
 * Answers which test group the player is in, choosing on each call between the developer's
 * override and the group from remote config. The setters only change fields in memory, so a new
 * choice shows at the next read, and a caller that kept an earlier answer is not told.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/user/i_ab_test_service.h"

namespace brackwold {

/// The group that the backend has assigned, unless a developer has chosen another for this launch.
class AbTestService final : public IAbTestService, public IAbTestCheatService {
public:
    std::string AbTestGroup() const override {
        // An override that is switched on but empty comes back as empty; it does not fall back to
        // the backend's group.
        return _shouldOverride && _environment.IsDebugBuild() ? _override : _remoteConfig.AbTestGroup();
    }

    bool ShouldOverrideAbTestGroup() const override { return _shouldOverride; }
    void SetShouldOverrideAbTestGroup(bool value) override { _shouldOverride = value; }
    const std::string& AbTestGroupOverride() const override { return _override; }
    void SetAbTestGroupOverride(std::string group) override { _override = std::move(group); }

private:
    const IRemoteConfigService& _remoteConfig = Inject();
    const IEnvironmentProvider& _environment = Inject();
    std::string _override;
    bool _shouldOverride = false;
};

} // namespace brackwold
