#include "game/persistence/bind_savegame.h"

#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"

namespace brackwold {

std::shared_ptr<void> detail::ResolveSection(Container& container, const SavegameSectionType& type, TypeId record) {
    Savegame& savegame = container.Resolve<ISavegameService>().Savegame();
    const InjectionContext forCreate(container, record);
    return savegame.Data.Section(type);
}

} // namespace brackwold
