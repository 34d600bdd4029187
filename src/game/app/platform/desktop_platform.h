#pragma once

#include "base/inject/inject.h"
#include "game/app/app_config.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_platform_provider.h"

namespace brackwold {

/// The facts of the desktop build. Whether it is connected is the backend's to say (CloudConnectionProvider).
class DesktopPlatform final : public IEnvironmentProvider, public IPlatformProvider {
public:
    bool IsDebugBuild() const override {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
    bool IsSandboxAnalytics() const override { return IsDebugBuild(); }
    Version ClientVersion() const override { return _config.AppVersion; }
    PlatformType RuntimePlatform() const override { return PlatformType::Desktop; }

private:
    const AppConfig& _config = Inject();
};

} // namespace brackwold
