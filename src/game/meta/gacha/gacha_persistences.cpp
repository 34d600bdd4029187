/*
 * Gives each chest type one lasting accessor to its savegame record. The first request for a type
 * adds the record if the savegame has none, then wraps it; later requests return the same wrapper,
 * which reads and writes the savegame's map directly.
 */
#include "game/meta/gacha/gacha_persistences.h"

#include "base/random/state_random.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"

namespace brackwold {

class GachaPersistences::Record final : public IGachaPersistence {
public:
    Record(OrderedDictionary<int, GachaSavegame>& records, int type) : _records(records), _type(type) {}

    int Type() const { return _type; }
    DateTimeOffset LastAdClaimed() const override { return Get().LastAdClaimed; }
    void SetLastAdClaimed(DateTimeOffset time) override { Get().LastAdClaimed = time; }
    int CountSinceGoodClaimed() const override { return Get().CountSinceGoodClaimed; }
    void SetCountSinceGoodClaimed(int count) override { Get().CountSinceGoodClaimed = count; }
    IRandom& Random() override { return Get().Random; }

private:
    // Expects the record to exist, which GetGachaPersistence ensures before it makes a wrapper.
    // Being const does not protect the map behind the reference, so getters and setters can share
    // this lookup.
    GachaSavegame& Get() const { return _records[_type]; }

    OrderedDictionary<int, GachaSavegame>& _records;
    int _type;
};

GachaPersistences::GachaPersistences(OrderedDictionary<int, GachaSavegame>& records) : _records(records) {}

// Defined here because destroying the wrappers needs the complete Record, which the header only
// declares.
GachaPersistences::~GachaPersistences() = default;

IGachaPersistence& GachaPersistences::GetGachaPersistence(int type) {
    for (const auto& wrapper : _wrappers)
        if (wrapper->Type() == type)
            return *wrapper;
    // A record already in the savegame is kept, so its random sequence goes on where it stopped.
    if (!_records.ContainsKey(type))
        _records.TryAdd(type, GachaSavegame::Create(GetRunSeed(_savegames.Savegame().Id, type)));
    // Each wrapper has its own heap allocation, so references handed out stay valid when the
    // vector grows.
    return *_wrappers.emplace_back(std::make_unique<Record>(_records, type));
}

} // namespace brackwold
