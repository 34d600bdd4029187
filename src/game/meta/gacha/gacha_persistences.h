#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/meta/gacha/i_gacha_models.h"

#include <memory>
#include <vector>

namespace brackwold {

class ISavegameService;

/// The chests of one savegame section, keyed by the chest type's number. A chest without a record gets a new one on
/// first use, seeded from the savegame's id and its type, so the same savegame always draws the same contents.
/// Each record is looked up on every use, as adding one may move the others.
class GachaPersistences : public IGachaPersistences {
public:
    explicit GachaPersistences(OrderedDictionary<int, GachaSavegame>& records);
    ~GachaPersistences() override;

    IGachaPersistence& GetGachaPersistence(int type) override;

private:
    class Record;

    OrderedDictionary<int, GachaSavegame>& _records;
    ISavegameService& _savegames = Inject();
    std::vector<std::unique_ptr<Record>> _wrappers;
};

/// The records of the chests of one type enumeration, so that each family finds its own section's.
template <typename ChestType>
class ChestRecords final : public GachaPersistences {
public:
    using GachaPersistences::GachaPersistences;
};

/// The "HeroShards" section: the portal's records.
struct HeroShardsSavegame {
    static constexpr const char* SectionKey = "HeroShards";
    OrderedDictionary<int, GachaSavegame> GachaSavegames;
    RECORD(HeroShardsSavegame, GachaSavegames);

    static HeroShardsSavegame Create() { return {}; }
};

} // namespace brackwold
