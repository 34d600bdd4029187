/*
 * Checks that a dictionary keeps its entries in a chosen order, that a value keeps its address
 * while others come and go, and that misuse throws.
 */
#include "base/collections/ordered_dictionary.h"

#include <memory>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;
using Scores = OrderedDictionary<std::string, int>;

TEST(OrderedDictionary, KeepsItsOrderThroughEveryChange) {
    Scores scores{{"b", 2}, {"a", 1}, {"c", 1}};
    scores.SetValue("b", 5);
    scores["d"] += 1;
    scores.Insert(0, "e", 0);
    EXPECT_TRUE(scores.Remove("a"));
    EXPECT_FALSE(scores.Remove("a"));
    // Setting b's value did not move it, and the new d went to the end with 0 + 1 = 1.
    EXPECT_THAT(scores.Keys(), ElementsAre("e", "b", "c", "d"));

    Scores sorted = scores;
    sorted.SortValues(std::greater<>());
    // c and d both hold 1, and the sort keeps them in the order they had.
    EXPECT_THAT(sorted.Keys(), ElementsAre("b", "c", "d", "e"));
    EXPECT_EQ(sorted.IndexOf("e"), 3);
    EXPECT_EQ(scores.IndexOf("e"), 0);

    scores.RemoveWhere([](const std::string&, int score) { return score == 1; });
    scores.SortKeys();
    EXPECT_THAT(scores.Values(), ElementsAre(5, 0));
}

TEST(OrderedDictionary, ValuesStayWhereTheyAre) {
    OrderedDictionary<int, std::unique_ptr<int>> boxes;
    // Points at the slot inside the dictionary, not at an int. A hundred inserts in front of it, a
    // removal and a move of the whole dictionary must leave it in place.
    const auto* box = &boxes[500];
    for (int key = 0; key < 100; ++key)
        boxes.Insert(0, key, nullptr);
    boxes.RemoveAt(0);

    const auto moved = std::move(boxes);
    EXPECT_EQ(moved.Find(500), box);
}

TEST(OrderedDictionary, MisuseThrowsAndChangesNothing) {
    Scores scores{{"a", 1}};

    EXPECT_THROW(scores.Add("a", 2), std::invalid_argument);
    EXPECT_THROW(scores.Insert(2, "b", 2), std::out_of_range);
    EXPECT_THROW(scores.GetItem(-1), std::out_of_range);
    EXPECT_THROW(scores.SetItem(1, 2), std::out_of_range);
    EXPECT_THAT([&] { scores.GetValue("z"); }, testing::ThrowsMessage<std::out_of_range>(testing::EndsWith(": z")));
    EXPECT_EQ(scores, (Scores{{"a", 1}}));

    // Comes after the comparison, as the entry may be gone by the time something throws.
    EXPECT_THROW(for (const auto& entry : scores) scores.Remove(entry.first), std::logic_error);
}

} // namespace
} // namespace brackwold
