/*
 * Notes the device and counts one more start in Initialize, then adds up time on the updates until
 * the disposer ends the subscription.
 */
#include "game/persistence/savegame_metadata_updater.h"

#include "game/app/platform/device_identity.h"
#include "game/app/time/i_time_provider.h"
#include "game/persistence/savegame.h"

namespace brackwold {

void SavegameMetadataUpdater::Initialize() {
    _metadata.DeviceId = _device.Id();
    // Adding 1.0 makes the sum a double, as an int at 2147483647 would overflow; the saturating
    // cast then keeps it there.
    _metadata.AppStartCount = SaturatingCast<int>(_metadata.AppStartCount + 1.0);
    _time.OnUpdate()
        .Changes()
        .Subscribe([this](const TimeData& frame) {
            _metadata.UpdatedUtc = frame.UtcNow;
            _metadata.TotalPlayTime += TimeSpan::FromSeconds(frame.DeltaTime);
        })
        .AddTo(_disposer);
}

} // namespace brackwold
