/*
 * Fetches two tokens, each after a one-time signal: push tokens from the first sign-in on, and the
 * installations token when the network is first up. Push tokens replace one another in a property,
 * while the other token goes into the preferences.
 */
#include "game/online/user/push_messaging_service.h"

#include "engine/device/phone_services.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/online/auth/i_authentication_service.h"

namespace brackwold {

void PushMessagingService::Initialize() {
    if (!_platform)
        return;
    // First() stands before SwitchMap, so later sign-ins do not start the listening again.
    _authentication.IsAuthenticated()
        .IfTrue()
        .First()
        .Delay(1, TimeType::Real)
        .SwitchMap([this] { return _platform->OnTokenReceived(); })
        .Subscribe([this](const std::string& token) { SetToken(token); })
        .AddTo(_disposer);
}

void PushMessagingService::SetToken(std::string token) {
    _pushToken.Set(std::move(token));
}

void AppInstallationsService::Initialize() {
    if (!_platform)
        return;
    _network.IsConnected().IfTrue().First().Subscribe([this] { GetInstallationsToken().Forget(); }).AddTo(_disposer);
}

Task<> AppInstallationsService::GetInstallationsToken() {
    try {
        _preferences.SetInstallationsToken(co_await _platform->GetToken(true));
    } catch (const OperationCanceled&) {
        // Cancellation is passed on and not logged as a failed request.
        throw;
    } catch (const std::exception& error) {
        // There is no second attempt: First() has used up the signal, and the preferences keep
        // what they held.
        _logger.Write(LogType::Error, "Installations token error", error.what());
    }
}

} // namespace brackwold
