/*
 * Converts between stored sections, raw JSON by key, and the typed records that features work on.
 * FromStored fills the entries, Section and Find look them up by type, and ToStored turns them
 * back into JSON.
 */
#include "game/persistence/savegame.h"

#include "base/json/json.h"
#include "game/persistence/savegame_section.h"

#include <stdexcept>

namespace brackwold {

namespace {

// Find returns the first type registered under a key, so a second type with the same key, or one
// never registered, fails here before a void pointer could be read as the wrong record.
void CheckClaim(const SavegameSectionType& type) {
    if (SavegameSectionType::Find(type.Key) != &type)
        throw std::logic_error(fmt::format("Two records claim the savegame section {}", type.Key));
}

} // namespace

std::shared_ptr<void> SavegameData::Section(const SavegameSectionType& type) {
    CheckClaim(type);
    if (const Entry* present = _sections.Find(type.Key))
        return present->Record;
    // The caller shares this record with the entry, so what it changes later is what ToStored
    // writes.
    return _sections.Add(type.Key, {&type, type.Create(), {}}).Record;
}

const void* SavegameData::Find(const SavegameSectionType& type) const {
    CheckClaim(type);
    const Entry* present = _sections.Find(type.Key);
    return present ? present->Record.get() : nullptr;
}

OrderedDictionary<std::string, RawJson> SavegameData::ToStored() const {
    OrderedDictionary<std::string, RawJson> stored;
    for (const auto& [key, entry] : _sections) {
        if (entry.Type)
            stored.Add(key, RawJson(WriteValue(entry.Type->Type(), entry.Record.get(), JsonFormat::Savegame())));
        else
            stored.Add(key, entry.Unclaimed);
    }
    return stored;
}

SavegameData SavegameData::FromStored(const OrderedDictionary<std::string, RawJson>& stored) {
    SavegameData data;
    for (const auto& [key, json] : stored) {
        const SavegameSectionType* type = SavegameSectionType::Find(key);
        // A null stored for a known section adds no entry: Find then returns null, and a later
        // Section call creates the defaults.
        if (!type) {
            data._sections.Add(key, {nullptr, nullptr, json});
        } else if (!json.IsNull()) {
            const Entry& entry = data._sections.Add(key, {type, type->Construct(), {}});
            ReadValue(type->Type(), entry.Record.get(), json.Get(), JsonFormat::Savegame(), key);
        }
    }
    return data;
}

} // namespace brackwold
