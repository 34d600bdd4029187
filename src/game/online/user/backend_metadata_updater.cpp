/*
 * Sends the device's ids and push token to the backend after either of two one-time signals: the
 * first sign-in and the first non-empty push token. Both start the same sync, which reads the
 * current values and, after a failure, waits and starts itself again.
 */
#include "game/online/user/backend_metadata_updater.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/platform/device_identity.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/user/i_push_messaging_service.h"

#include <cmath>

namespace brackwold {

void BackendMetadataUpdater::Initialize() {
    const Observable<Unit> signedIn = _authentication.IsAuthenticated().IfTrue().First().AsUnit();
    const Observable<Unit> token =
        _push.PushToken()
            .Filter([](const std::optional<std::string>& value) { return value && !value->empty(); })
            .First()
            .AsUnit();
    // A sign-in and a token that come in the same frame lead to one call, not two.
    Merge(signedIn, token)
        .DebounceFrames(1, FramePhase::EndOfFrame)
        .Subscribe([this] { TrySyncUserData().Forget(); })
        .AddTo(_disposer);
}

Task<> BackendMetadataUpdater::TrySyncUserData() {
    // Signed out meanwhile: the backend would refuse, and the next sign-in of this scope asks for nothing new.
    if (!_authentication.IsAuthenticated().Value())
        co_return;
    // Built anew on each attempt, so a retry carries the push token known by then.
    SyncUserMetaDataRequest request{
        .Idfa = std::string(),
        .AndroidAdvertisingId = _androidAdvertisingId,
        .AdId = _preferences.AdvertisingId(),
        .DeviceId = _device.Id(),
        .PushToken = _push.PushToken().Value(),
    };
    const auto result = co_await _backend.SyncUserMetaData(std::move(request), _disposer.Token());
    if (result.Success())
        co_return;
    co_await AwaitSeconds(static_cast<float>(std::pow(2, _retry)));
    ++_retry;
    // Starting over, not just repeating the call, runs the sign-in check again, so a sign-out
    // during the wait ends the retries.
    TrySyncUserData().Forget();
}

} // namespace brackwold
