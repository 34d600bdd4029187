/*
 * Checks that enums declared through the macros know their names and values, whether plain, nested
 * or made of flags.
 */
#include "base/records/named_enum.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// The values are -1, 0, 16, 17, 16 and 5; Favourite shares 16 with Plum, whose earlier name is the
// one printed.
NAMED_ENUM(Fruit, Unknown = -1, Apple, Plum = 0x10, Pear, Favourite = Plum, Fig = 5, );
FLAGS_ENUM(Edge, None, Left = 1 << 0, Right = 1 << 1, Top = 1 << 2, Sides = Left | Right);

struct Door {
    NESTED_ENUM(State, Shut, Open);
};

TEST(NamedEnum, NamesAgreeWithTheCompilersValues) {
    EXPECT_EQ(fmt::format("{} {} {:>4} {}", Fruit::Apple, Fruit::Pear, Fruit::Fig, Door::State::Open),
              "Apple Pear  Fig Open");
    EXPECT_EQ(EnumName(Fruit::Favourite), "Plum");
    EXPECT_EQ(EnumName(Fruit{99}), "99");
    EXPECT_EQ(ParseEnum<Fruit>("Favourite"), Fruit::Plum);
    EXPECT_EQ(ParseEnum<Fruit>("fig"), std::nullopt);
    EXPECT_EQ(ParseEnum<Fruit>("fig", true), Fruit::Fig);
}

TEST(NamedEnum, ValuesAscendWithNegativeOnesLast) {
    using enum Fruit;
    // The order is that of unsigned numbers, so -1 comes last, and the shared 16 appears twice.
    // TryCastValue takes a position: 1 gives Fig, while 6 is past the end and gives Apple.
    EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Apple, Fig, Plum, Plum, Pear, Unknown}));
    EXPECT_EQ(TryCastValue<Fruit>(1), Fig);
    EXPECT_EQ(TryCastValue<Fruit>(6), Apple);
}

TEST(NamedEnum, FlagsCombine) {
    EXPECT_EQ(EnumName(Edge::Left | Edge::Top), "Left|Top");
    EXPECT_EQ(EnumName(Edge::Left | Edge::Right), "Sides");
    EXPECT_EQ(ParseEnum<Edge>("Sides | Top"), Edge{7});
    EXPECT_TRUE(IsDefined(Edge{7}));
    // 9 is 8 + 1, and no member has the bit 8.
    EXPECT_FALSE(IsDefined(Edge{9}));
    EXPECT_FALSE(HasFlag(Edge::Left, Edge::Sides));
}

} // namespace
} // namespace brackwold
