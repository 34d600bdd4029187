/*
 * Keeps the server's settings for the game: two subscriptions ask for an update, Fetch judges the
 * answer, and Publish spreads a usable one over the reactive properties. _isStale carries the
 * outcome of the last fetch to the sign-in subscription.
 */
#include "game/online/backend_model.h"

#include "base/reactive/combine.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/time/i_dispatcher.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"

namespace brackwold {

void BackendModel::Initialize() {
    // A connection change counts in both directions once AsUnit drops its value, so the filter
    // reads the state again and lets nothing through while offline.
    Merge(_network.IsConnected().AsUnit(), _dispatcher.OnApplicationPauseExit(), _time.UtcNowHourly().AsUnit(),
          _scenes.OnSceneInitialized().IfEqual(SceneIndex::Main).AsUnit())
        .Filter([this] { return _network.IsConnected().Value(); })
        .Subscribe([this] { TryUpdateServerConfig(); })
        .AddTo(_disposer);
    _authentication.IsAuthenticated()
        .IfTrue()
        .AsUnit()
        .Filter([this] { return _isStale; })
        .Subscribe([this] { TryUpdateServerConfig(); })
        .AddTo(_disposer);
}

Task<bool> BackendModel::GetServerSettings() {
    // Starts out completed, so the first call fetches. A second call during that fetch gets the
    // same task, and one request serves both.
    if (_fetch.IsCompleted())
        _fetch = Fetch();
    return _fetch;
}

void BackendModel::SetTimeLimitedEventLocal() {
    if (_useLocalDto)
        _event.Set(_localEvent);
}

// Only stores the event: it shows at the next SetTimeLimitedEventLocal, or when the server next
// sends an event.
void BackendModel::LoadLocalTimeLimitedEvent(Event event) {
    _localEvent = std::move(event);
    _useLocalDto = true;
}

Task<bool> BackendModel::Fetch() {
    const auto result = co_await _backend.GetServerSettings(_disposer.Token());
    // An answer without data would otherwise set the server's clock to 1970.
    _isStale = !result.Success() || result.Data.ServerTime == 0;
    if (_isStale)
        co_return false;
    Publish(result.Data);
    co_return true;
}

void BackendModel::Publish(const ServerSettingsResponse& settings) {
    if (!_overrideServerTime)
        _preferences.LastReceivedServerTime().Set(DateTimeOffset::FromUnixTimeMilliseconds(settings.ServerTime));
    _lastAchievementsSyncTime.Set(DateTimeOffset::FromUnixTimeMilliseconds(settings.LastAchievementUpdateTime));
    if (settings.ReleaseDto)
        _release.SetAndForceNotify(settings.ReleaseDto);
    if (settings.TimeLimitedEventDto)
        _event.SetAndForceNotify(_useLocalDto ? _localEvent : settings.TimeLimitedEventDto);
}

} // namespace brackwold
