/*
 * Checks the two generators, Random and StateRandom, for repeatable results, fair proportions and
 * faithful restoring. Random is stored as its state, while StateRandom is rebuilt from a seed and
 * a count of draws. Exact values are pinned because a changed algorithm would give other results
 * from the same seed or the same stored state.
 */
#include "base/random/random.h"
#include "base/random/ranges.h"
#include "base/random/state_random.h"
#include "base/records/serialization.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(Random, DrawsAndStoredTextsNeverChange) {
    EXPECT_EQ(Random(0).ToStored(), "/////4AAAACeN3m5f0p8FQ==");
    EXPECT_EQ(Random(-1).ToStored(), "AAAAAH////+eN3m5f0p8FQ==");
    EXPECT_EQ(Random(12345).ToStored(), "/////4AAMDmeN3m5f0p8FQ==");
    EXPECT_EQ(Random(0).NextDouble(), 0.12530527949102993);
    EXPECT_EQ(Random(0).Next(0, 10), 5);

    Random random(0);
    EXPECT_EQ(random.NextBits(), 0x24028037ADC37C85u);
    EXPECT_EQ(random.NextBits(), 0xE7AC85A781AA5FACu);
    EXPECT_EQ(random.NextBits(), 0x5E9351F78E6D755Cu);
    // Taken after three draws, so the text holds a generator in mid-sequence, and reading it back
    // must give an equal one.
    EXPECT_EQ(Serialize(random), R"("2qZtK/3fdD+eN3m5f0p8FQ==")");
    EXPECT_EQ(ParseRecord<Random>(Serialize(random)), random);
}

// Whatever the form of the damage, reading has to end in DataError and not in a generator with an
// arbitrary state.
TEST(Random, ADamagedStateIsRefused) {
    for (const std::string_view text :
         {"null", "5", R"("no base64!")", R"("/////4AAAAA=")", R"("AAAAAAAAAAEAAAAAAAAAAA==")"})
        EXPECT_THROW(ParseRecord<Random>(text), DataError) << text;
}

TEST(Random, CertainOutcomesDrawNothing) {
    Random random(1);

    // The upper bound of Next is exclusive and that of Range inclusive, so both calls have 5 as
    // their only outcome.
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Pick({7}), 7);
    EXPECT_TRUE(random.Proc(1));
    EXPECT_THROW(random.Next(5, 5), std::invalid_argument);
    EXPECT_THROW(random.Pick(std::vector<int>{}), std::out_of_range);

    // Equality with a fresh generator proves that no call above advanced the state, including the
    // two that threw.
    EXPECT_EQ(random, Random(1));
}

// The seed is fixed, so the counts are the same on each run and the tolerances cannot fail by
// chance.
TEST(Random, OutcomesComeInProportion) {
    constexpr int Draws = 6000;
    Random random(2);
    std::map<std::vector<int>, int> orders;
    std::map<float, int> weighted;
    std::set<int> inRange;
    int inInnerHalf = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        ++orders[random.Shuffled(std::array{1, 2, 3})];
        ++weighted[random.PickWeighted(std::array{0.0f, 1.0f, 3.0f}, std::identity())];
        inRange.insert(IntRange{-1, 1}.Random(random));
        // The index range 1 to 9 runs past the array and is cut to its end, leaving 20 and 30.
        inRange.insert(random.PickInRange(std::array{10, 20, 30}, 1, 9));
        // Half the radius encloses a quarter of the area, so a quarter of evenly spread points
        // falls inside.
        inInnerHalf += random.InsideUnitCircle().Length() < 0.5f;
    }

    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, Draws / 6.0, 100);
    EXPECT_EQ(weighted[0], 0);
    EXPECT_NEAR(weighted[1], Draws / 4.0, 120);
    EXPECT_NEAR(inInnerHalf, Draws / 4.0, 120);
    EXPECT_EQ(inRange, (std::set{-1, 0, 1, 20, 30}));
}

// NextDouble returns 1 here, the very top of the scale. The choice must stop at the last index
// with weight, 1, and not slip on to the weightless 2.
TEST(Random, TheHighestDrawPicksNothingWithoutWeight) {
    struct Highest final : IRandom {
        int Next(int, int maxExclusive) override { return maxExclusive - 1; }
        double NextDouble() override { return 1; }
    } random;

    EXPECT_EQ(random.GetRandomIndex(std::array{0.0f, 1.0f, 0.0f}), 1);
    EXPECT_EQ(random.GetRandomIndex(std::array{0.0f, 0.0f}), 0);
}

TEST(StateRandom, TheSeedAndTheCountRebuildIt) {
    for (const int seed : {0, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        StateRandom played(seed);
        played.Next(0);
        played.NextSeed();
        // Shuffling 100 items takes 99 draws, which with the two calls before makes the 101
        // expected below.
        played.Shuffled(std::vector<int>(100));

        StateRandom resumed(seed, played.NumberOfInvokes());
        EXPECT_EQ(resumed.NumberOfInvokes(), 101);
        EXPECT_EQ(resumed.Next(), played.Next());
    }
}

TEST(StateRandom, SequencesAndRunSeedsNeverChange) {
    EXPECT_EQ(StateRandom(0).Next(), 1559595546);
    EXPECT_EQ(StateRandom(42).Next(), 1434747710);
    EXPECT_EQ(GetRunSeed("", 0), 371857150);
    EXPECT_EQ(GetRunSeed("abc", 2), 1099313836);
}

} // namespace
} // namespace brackwold
