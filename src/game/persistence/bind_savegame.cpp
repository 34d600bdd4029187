/*
 * Forms the untyped half of the section templates: it reaches into the savegame's data by section
 * type, and the header's templates cast the results back.
 */
#include "game/persistence/bind_savegame.h"

#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"

namespace brackwold {

std::shared_ptr<void> detail::ResolveSection(Container& container, const SavegameSectionType& type, TypeId record) {
    return SectionIn(container, container.Resolve<ISavegameService>().Savegame(), type, record);
}

std::shared_ptr<void> detail::SectionIn(Container& scope, Savegame& savegame, const SavegameSectionType& type,
                                        TypeId record) {
    // Must be alive during the Section call: a missing section may be made by a Create that uses
    // Inject, which this scope answers.
    const InjectionContext forCreate(scope, record);
    return savegame.Data.Section(type);
}

// Looks up without creating, so reading leaves the savegame as it is.
const void* detail::FindSection(const Savegame& savegame, const SavegameSectionType& type) {
    return savegame.Data.Find(type);
}

} // namespace brackwold
