#pragma once

#include "base/inject/inject.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/i_backend_model.h"

namespace brackwold {

class IAuthenticationService;
class IBackendService;
class IDispatcher;
class INetworkConnectionProvider;
class ISceneManagementService;
class ITimeProvider;

/// Fetches the server's settings on coming online, on resuming, on the hour and on reaching the main screen, and on a
/// sign-in while it has none from the last fetch: a backend that could not be reached at a launch is back then.
class BackendModel final : public IBackendModel, public ICheatBackendModel, public IInitializable, public TaskOwner {
public:
    using Event = brackwold::TimeLimitedEventDto;

    void Initialize() override;

    const ReactiveProperty<std::optional<Event>>& TimeLimitedEventDto() const override { return _event; }
    const ReactiveProperty<std::optional<ReleaseDto>>& Release() const override { return _release; }
    const ReactiveProperty<std::optional<DateTimeOffset>>& LastAchievementsSyncTime() const override {
        return _lastAchievementsSyncTime;
    }
    Task<bool> GetServerSettings() override;

    void SetTimeLimitedEventLocal() override;
    void LoadLocalTimeLimitedEvent(Event event) override;
    bool UseLocalDto() const override { return _useLocalDto; }
    void SetUseLocalDto(bool value) override { _useLocalDto = value; }
    bool OverrideServerTime() const override { return _overrideServerTime; }
    void SetOverrideServerTime(bool value) override { _overrideServerTime = value; }

private:
    Task<bool> Fetch();
    void Publish(const ServerSettingsResponse& settings);

    IDisposer& _disposer = Inject();
    IBackendService& _backend = Inject();
    INetworkConnectionProvider& _network = Inject();
    IPreferencesManager& _preferences = Inject();
    ITimeProvider& _time = Inject();
    ISceneManagementService& _scenes = Inject();
    IDispatcher& _dispatcher = Inject();
    const IAuthenticationService& _authentication = Inject();
    ReactiveProperty<std::optional<Event>> _event;
    ReactiveProperty<std::optional<ReleaseDto>> _release;
    ReactiveProperty<std::optional<DateTimeOffset>> _lastAchievementsSyncTime;
    Task<bool> _fetch = CompletedTask(false);
    std::optional<Event> _localEvent;
    bool _isStale = true;
    bool _useLocalDto = false;
    bool _overrideServerTime = false;
};

} // namespace brackwold
