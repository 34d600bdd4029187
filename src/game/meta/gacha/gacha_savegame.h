#pragma once

#include "base/random/random.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"
#include "game/economy/item_dto.h"

#include <climits>
#include <string>
#include <vector>

namespace brackwold {

/// What one chest remembers: its last free claim by ad, the draws since its pity payout, and its random sequence.
struct GachaSavegame {
    DateTimeOffset LastAdClaimed;
    /// As high as it goes in a new record, so that the first draw pays the pity payout.
    int CountSinceGoodClaimed = INT_MAX;
    brackwold::Random Random{0};
    RECORD(GachaSavegame, LastAdClaimed, CountSinceGoodClaimed, Random);

    /// The seed is the chest type's number plus the savegame's base seed (`GetRunSeed` of its id).
    static GachaSavegame Create(int seed) { return {DateTimeOffset::MinValue(), INT_MAX, brackwold::Random(seed)}; }
};

/// One chest's record, read and written in place; every draw advances the stored sequence.
class IGachaPersistence {
public:
    virtual ~IGachaPersistence() = default;

    virtual DateTimeOffset LastAdClaimed() const = 0;
    virtual void SetLastAdClaimed(DateTimeOffset time) = 0;
    virtual int CountSinceGoodClaimed() const = 0;
    virtual void SetCountSinceGoodClaimed(int count) = 0;
    virtual IRandom& Random() = 0;
};

class GachaPersistence final : public IGachaPersistence {
public:
    explicit GachaPersistence(GachaSavegame& record) : _record(record) {}

    DateTimeOffset LastAdClaimed() const override { return _record.LastAdClaimed; }
    void SetLastAdClaimed(DateTimeOffset time) override { _record.LastAdClaimed = time; }
    int CountSinceGoodClaimed() const override { return _record.CountSinceGoodClaimed; }
    void SetCountSinceGoodClaimed(int count) override { _record.CountSinceGoodClaimed = count; }
    IRandom& Random() override { return _record.Random; }

private:
    GachaSavegame& _record;
};

/// One weighted entry of a chest.
template <typename T>
struct GachaWeightMapping {
    T Payout{};
    int Weight = 0;
    RECORD(GachaWeightMapping, Payout, Weight);
};

/// Draws once from the sequence: an entry with the chance of its weight, in list order; weight 0 is never chosen.
/// The list must not be empty.
template <typename T>
const T& GetRandomRarity(const std::vector<GachaWeightMapping<T>>& entries, IRandom& random) {
    int total = 0;
    for (const auto& entry : entries)
        total += entry.Weight;
    int drawn = random.Next(0, total);
    for (const auto& entry : entries) {
        if (drawn < entry.Weight)
            return entry.Payout;
        drawn -= entry.Weight;
    }
    return entries.back().Payout;
}

} // namespace brackwold
