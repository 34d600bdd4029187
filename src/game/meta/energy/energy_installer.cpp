/*
 * Binds the energy savegame and the three energy models as singles, each under its interfaces,
 * with the cheat interface leading to the same energy model that the game uses.
 */
#include "game/meta/energy/energy_installer.h"

#include "game/meta/energy/discounted_energy_model.h"
#include "game/meta/energy/energy_model.h"
#include "game/meta/energy/energy_refill_model.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallEnergy(Container& container) {
    BindSavegame<EnergySavegame>(container);
    container.BindInterfacesAsSingleTo<EnergyModel, IEnergyModel, ICheatEnergyModel>();
    container.BindInterfacesAsSingleTo<DiscountedEnergyModel, IDiscountedEnergyModel>();
    container.BindInterfacesAsSingleTo<EnergyRefillModel, IEnergyRefillModel>();
}

} // namespace brackwold
