/*
 * Checks which shown texts FindEmptySlot takes for ones whose name came out empty.
 */
#include "game/ui/format/empty_slots.h"

#include <optional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// A space at the start is not enough: " awaits" opening a text or a line is a gap, " x10" and "\n
// value" are not. An unfilled "{0}" and a space before a full stop are.
TEST(EmptySlotsTest, FindsTheMarkOfANameThatCameEmpty) {
    const std::pair<std::string_view, bool> cases[] = {
        {" awaits. Deal as much damage as you can.", true},
        {"The Boss Brawl has begun!\n awaits. Deal as much damage", true},
        {"Beat {0} to claim", true},
        {"Beat . Then claim", true},
        {"Reward: .", true},
        {"Sir Mortimer awaits. Deal as much damage as you can.", false},
        {"Beat Misty Marshes 3 to claim", false},
        // The offer value's own shape, and an icon's place before a count.
        {"5x\n value", false},
        {" x10", false},
        {"Ends in: 1d 11h", false},
        {"Wolves#1", false},
    };
    for (const auto& [shown, isEmpty] : cases)
        EXPECT_EQ(Formatter::FindEmptySlot(shown).has_value(), isEmpty) << shown;
}

} // namespace
} // namespace brackwold
