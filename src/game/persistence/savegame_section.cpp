/*
 * Keeps one list of section types for the whole program, filled by the RegisteredSection
 * constructor and searched by key.
 */
#include "game/persistence/savegame_section.h"

#include <vector>

namespace brackwold {
namespace {

// The static is built on first use, so registrations made during static initialisation find it
// ready, whichever source file comes first.
std::vector<const SavegameSectionType*>& SectionTypes() {
    static std::vector<const SavegameSectionType*> types;
    return types;
}

} // namespace

const SavegameSectionType* SavegameSectionType::Find(std::string_view key) {
    for (const SavegameSectionType* type : SectionTypes()) {
        if (type->Key == key)
            return type;
    }
    return nullptr;
}

RegisteredSection::RegisteredSection(const SavegameSectionType& type) : Type(type) {
    // The list points into this object, which must therefore outlive the lookups.
    SectionTypes().push_back(&Type);
}

} // namespace brackwold
