#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/json/raw_json.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brackwold {

struct SavegameSectionType;

namespace SavegameConstants {
inline constexpr int SavegameVersion = 84;
inline constexpr const char* SavegameFilePath = "savegame.json";
inline constexpr const char* SavegameBackupPath = "savegame_backup.json";
/// Far above any real savegame (a player of many months has some 200 kB), and small enough to read at once. A larger
/// text is refused as unreadable, so that neither a damaged file nor a pasted one is held and written at every save.
inline constexpr std::size_t MaxSavegameBytes = 8 << 20;
} // namespace SavegameConstants

/// The features' sections, by key. One that no feature uses is written back as it was read.
class SavegameData {
public:
    /// An absent section is created with its defaults, whose injected fields the current injection context answers.
    std::shared_ptr<void> Section(const SavegameSectionType& type);
    /// The section as it stands, null while the savegame lacks it. Nothing is created, so that a savegame which no
    /// scope has bound (one just loaded) reads as it was stored.
    const void* Find(const SavegameSectionType& type) const;

    OrderedDictionary<std::string, RawJson> ToStored() const;
    /// Throws when a section does not fit its record.
    static SavegameData FromStored(const OrderedDictionary<std::string, RawJson>& stored);

private:
    struct Entry {
        const SavegameSectionType* Type = nullptr;
        std::shared_ptr<void> Record;
        RawJson Unclaimed;
    };

    OrderedDictionary<std::string, Entry> _sections;
};

struct SavegameMetadata {
    DateTimeOffset CreatedUtc;
    DateTimeOffset UpdatedUtc;
    /// The device that last opened the savegame.
    std::string DeviceId;
    /// In game time, so pauses do not count.
    TimeSpan TotalPlayTime;
    int AppStartCount = 0;
    /// Grows by one at every save, and past both savegames' counts when one replaces another, so that of two copies
    /// on this device the one saved later has the higher count. A savegame of an older build has none, and reads 0.
    std::int64_t SaveCount = 0;
    RECORD(SavegameMetadata, CreatedUtc, UpdatedUtc, DeviceId, TotalPlayTime, AppStartCount, SaveCount);
};

/// The player's whole state. It is shared, because a scope goes on using it after it has been replaced.
struct Savegame : std::enable_shared_from_this<Savegame> {
    /// A GUID that never changes.
    std::string Id;
    int Version = SavegameConstants::SavegameVersion;
    SavegameData Data;
    SavegameMetadata Metadata;
    RECORD(Savegame, Required(Id), Version, Data, Metadata);
};

} // namespace brackwold
