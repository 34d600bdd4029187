/*
 * Binds the flags section together with FlagsPersistence, which injects that section and serves it
 * through IFlagsPersistence.
 */
#include "game/persistence/flags/flags_installer.h"

#include "game/persistence/bind_savegame.h"
#include "game/persistence/flags/flags_persistence.h"

namespace brackwold {

void InstallFlags(Container& container) {
    BindSavegame<FlagsSavegame>(container);
    container.BindInterfacesAsSingleTo<FlagsPersistence, IFlagsPersistence>();
}

} // namespace brackwold
