#pragma once

#include "base/inject/container.h"
#include "base/records/serialization.h"
#include "game/powerups/power_ups_config.h"

namespace brackwold {

/// Reads the `Settings` of a weapon's tuning strictly into a record, and binds that:
///
///     BindWeaponSettings<BoomerangSettings>(container, WeaponId::Boomerang);
///     const BoomerangSettings& _settings = Inject();
template <typename Settings>
void BindWeaponSettings(Container& container, WeaponId weaponId) {
    container.BindToMethod<const Settings>([weaponId](Container& scope) -> const Settings& {
        const RawJson& json = scope.Resolve<const PowerUpsConfig>().GetWeaponConfig(weaponId).Settings;
        return scope.Create<Settings>(FromJson<Settings>(json.Get(), JsonFormat::Tuning(), EnumName(weaponId)));
    });
}

} // namespace brackwold
