/*
 * Creates a random id when the store has none and otherwise keeps the stored one, so the id lasts
 * as long as its entry.
 */
#include "game/app/platform/device_identity.h"

#include "base/crypto/entropy.h"
#include "base/inject/inject.h"
#include "engine/device/preference_store.h"

namespace brackwold {

DeviceIdentity::DeviceIdentity() {
    static constexpr const char* Key = "Device.Id";
    PreferenceStore& store = Inject();
    IEntropy& entropy = Inject();
    if (!store.HasKey(Key))
        store.SetString(Key, entropy.NextGuid());
    _id = store.GetString(Key);
}

} // namespace brackwold
