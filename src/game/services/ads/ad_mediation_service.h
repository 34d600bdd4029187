/*
 * Brings up the ad platform in the background. Initialize launches the start and returns without
 * waiting for its end, so code that needs the platform has to watch IsInitialized and not rely on
 * the order of initialization.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/app/platform/i_preferences_manager.h"

namespace brackwold {

class IAdPlatform;
struct AdMediationConfig;

/// Starts the platform, which the units wait for.
class AdMediationService final : public IInitializable, public TaskOwner {
public:
    void Initialize() override { Start().Forget(); }
    const ReactiveProperty<bool>& IsInitialized() const { return _isInitialized; }

private:
    Task<> Start();

    const AdMediationConfig& _config = Inject();
    IAdPlatform& _platform = Inject();
    IPreferencesManager& _preferences = Inject();
    ReactiveProperty<bool> _isInitialized;
};

} // namespace brackwold
