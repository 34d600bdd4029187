/*
 * Binds the four power-up tunings by asset key, and a factory that assembles PowerUpsConfig from
 * three of them.
 */
#include "engine/assets/config.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/power_ups_installer.h"

namespace brackwold {

void InstallPowerUpConfigs(Container& container) {
    using Weapons = OrderedDictionary<WeaponId, WeaponData>;
    using Tomes = OrderedDictionary<TomeId, TomeData>;

    BindConfig<EffectsConfig>(container, "powerups/effects");
    BindConfig<PowerUpRules>(container, "powerups/rules");
    BindConfig<Weapons>(container, "powerups/weapons");
    BindConfig<Tomes>(container, "powerups/tomes");
    // The PowerUpsConfig constructor derives its tables in here, so two weapons with the same
    // evolution make this lambda throw.
    container.BindToMethod<const PowerUpsConfig>([](Container& scope) -> const PowerUpsConfig& {
        return scope.Create<PowerUpsConfig>(scope.Resolve<const PowerUpRules>(), scope.Resolve<const Weapons>(),
                                            scope.Resolve<const Tomes>());
    });
}

} // namespace brackwold
