/*
 * Fixes how the sequence helpers settle ties, missing elements and empty input, on lists short
 * enough to follow by hand.
 */
#include "base/collections/sequences.h"

#include <string>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Runner {
    char Name;
    int Time;
};

// Each time is shared by two runners, so the lowest and the highest are both ties. MinBy and MaxBy
// take the first of the two, MinObj and MaxObj the last.
const std::vector<Runner> Runners{{'a', 1}, {'b', 3}, {'c', 3}, {'d', 1}};

TEST(Sequences, TiesGoToTheStatedEnd) {
    EXPECT_EQ(MinBy(Runners, &Runner::Time).Name, 'a');
    EXPECT_EQ(MaxBy(Runners, &Runner::Time).Name, 'b');
    EXPECT_EQ(MinObj(Runners, &Runner::Time).Name, 'd');
    EXPECT_EQ(MaxObj(Runners, &Runner::Time).Name, 'c');
    EXPECT_THAT(Mapped(DistinctBy(Runners, &Runner::Time), &Runner::Name), ElementsAre('a', 'b'));
    EXPECT_THAT(Mapped(SortedBy(Runners, &Runner::Time), &Runner::Name), ElementsAre('a', 'd', 'b', 'c'));
    EXPECT_EQ(FirstOrDefaultValue(Runners, [](Runner runner) { return runner.Time == 3; }).Name, 'b');
    EXPECT_THROW(MinBy(std::vector<Runner>(), &Runner::Time), std::out_of_range);
}

TEST(Sequences, RegroupingKeepsTheOrder) {
    std::vector numbers{1, 2, 1, 3, 1};
    // Each listed element removes one match from the front: the two 1s take the first two, the
    // third stays, and 4 finds nothing.
    EXPECT_THAT(SubtractElements(numbers, std::vector{1, 1, 4}), ElementsAre(2, 3, 1));
    EXPECT_THAT(ChunkBy(numbers, 3), ElementsAre(ElementsAre(1, 2, 1), ElementsAre(3, 1)));
    // A size of 0 gives one chunk that holds everything.
    EXPECT_THAT(ChunkBy(numbers, 0), ElementsAre(numbers));
    EXPECT_THAT(Pairwise(std::vector{1, 2, 3}), ElementsAre(Pair(1, 2), Pair(2, 3)));

    Move(numbers, 2, 0);
    EXPECT_THAT(numbers, ElementsAre(1, 1, 2, 3, 1));
    EXPECT_EQ(Sum(numbers), 8);
}

TEST(Sequences, NeighboursWrapRound) {
    const std::vector letters{'A', 'B', 'C'};
    EXPECT_EQ(GetAdjacentElement(letters, 'C', 1), 'A');
    EXPECT_EQ(GetAdjacentElement(letters, 'A', -1), 'C');
    // A missing element counts as the first: 0 + 0 gives A, and 0 - 1 wraps to C.
    EXPECT_EQ(GetAdjacentElement(letters, 'Z', 0), 'A');
    EXPECT_EQ(GetAdjacentElement(letters, 'Z', -1), 'C');
    EXPECT_THROW(GetAdjacentElement(std::vector<char>(), 'A', -1), std::out_of_range);
}

} // namespace
} // namespace brackwold
