/*
 * Checks two pieces of the chest logic without a running game: how a weighted list turns one drawn
 * number into an entry, and what a newly created chest record holds. The draws are scripted, so
 * each choice follows from a known number.
 */
#include "base/random/state_random.h"
#include "game/meta/gacha/gacha_savegame.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Gives the numbers that it is told to, in turn.
class FixedDraws final : public IRandom {
public:
    explicit FixedDraws(std::vector<int> draws) : _draws(std::move(draws)) {}
    // Ignores the range asked for, so a test must script draws that fit the weights; at() throws
    // once they run out.
    int Next(int, int) override { return _draws.at(_next++); }
    double NextDouble() override { return 0; }

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

TEST(GachaRecords, AWeightedChoiceTakesEntriesInListOrder) {
    const std::vector<GachaWeightMapping<char>> entries{{'A', 70}, {'B', 25}, {'C', 5}};
    // The running sums are 70, 95 and 100, and a draw takes the first entry whose sum is above it:
    // 69 gives A, 70 and 94 give B, 95 gives C.
    FixedDraws draws({69, 70, 94, 95});
    std::string chosen;
    for (int each = 0; each < 4; ++each)
        chosen += GetRandomRarity(entries, draws);
    EXPECT_EQ(chosen, "ABBC");
    const std::vector<GachaWeightMapping<char>> zeroFirst{{'A', 0}, {'B', 10}};
    FixedDraws zero({0});
    EXPECT_EQ(GetRandomRarity(zeroFirst, zero), 'B');
}

TEST(GachaRecords, ANewChestPaysItsPityFirstAndIsSeededFromTheSavegame) {
    const GachaSavegame created = GachaSavegame::Create(3 + GetRunSeed("abc", 0));
    EXPECT_EQ(created.CountSinceGoodClaimed, 2147483647);
    EXPECT_EQ(created.LastAdClaimed, DateTimeOffset::MinValue());
    // The migrations seeded old savegames' chests the same way.
    EXPECT_EQ(created.Random, Random(1'099'313'834 + 3));
    EXPECT_EQ(static_cast<std::uint32_t>(GetRunSeed("", 0)), 5381u + 5381u * 1566083941u);
}

} // namespace
} // namespace brackwold
