/*
 * Builds a savegame with a fresh GUID, this device's id and one clock reading for both timestamps;
 * the version, the counts and the sections keep their defaults.
 */
#include "game/persistence/savegame_factory.h"

#include "base/crypto/entropy.h"
#include "base/time/i_clock.h"
#include "game/app/platform/device_identity.h"
#include "game/persistence/savegame.h"

namespace brackwold {

std::shared_ptr<Savegame> SavegameFactory::Create() const {
    const auto savegame = std::make_shared<Savegame>();
    savegame->Id = _entropy.NextGuid();
    savegame->Metadata.CreatedUtc = savegame->Metadata.UpdatedUtc = _clock.UtcNow();
    savegame->Metadata.DeviceId = _device.Id();
    return savegame;
}

} // namespace brackwold
