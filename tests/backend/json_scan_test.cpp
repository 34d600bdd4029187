#include "backend/json_scan.h"

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// A JSON string whose text is a plain run, the piece under test, and a tail.
std::string Quoted(std::string_view plain, std::string_view piece, std::string_view tail) {
    return fmt::format("\"{}{}{}\"", plain, piece, tail);
}

TEST(JsonScanTest, TellsJsonFromWhatIsNot) {
    for (const char* valid : {R"({"a":[1,-2.5e3,true,false,null,"x\"\u00e9"],"b":{}})", " 0 ", R"("\\")", "[]"})
        EXPECT_TRUE(JsonScan::IsValid(valid)) << valid;
    for (const char* invalid : {"", "{", R"({"a":1,})", R"({"a" 1})", "[1 2]", "01", "1.", "tru", R"("\x")", "\"a\nb\"",
                                "{} {}", R"({a:1})", "\"\\u12\""})
        EXPECT_FALSE(JsonScan::IsValid(invalid)) << invalid;
    EXPECT_FALSE(JsonScan::IsValid(std::string(100, '[') + std::string(100, ']'))) << "nesting beyond the limit";
}

TEST(JsonScanTest, FindsAMemberWithoutReadingTheRest) {
    const std::string save = R"({"SavegameJsonString":"{\"Metadata\":1}", "Metadata" : {"Id":"s","N":[1,{"x":2}]}})";
    EXPECT_EQ(JsonScan::Member(save, "Metadata"), R"({"Id":"s","N":[1,{"x":2}]})")
        << "a key inside a string value is no member";
    EXPECT_EQ(JsonScan::At(save, "Metadata/Id"), R"("s")");
    EXPECT_FALSE(JsonScan::Member(save, "Missing"));
    EXPECT_FALSE(JsonScan::Member("[1]", "a"));
    EXPECT_EQ(JsonScan::String(R"("a\"b\u00e9\ud83d\ude00")"), "a\"b\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(JsonScan::String(JsonScan::Quote("line\n\"q\"\x01")), "line\n\"q\"\x01");
}

TEST(JsonScanTest, StopsAtEachQuoteEscapeAndControlWhereverItFallsInAWord) {
    // Plain runs are passed over in words; a stop at any offset, and a text that ends inside a word, must still tell.
    for (std::size_t at = 0; at < 20; ++at) {
        const std::string plain(at, 'a');
        std::string tail;
        for (std::size_t i = at; i < 20; ++i)
            tail += "\xC3\xA9";
        EXPECT_TRUE(JsonScan::IsValid(Quoted(plain, R"(\")", tail))) << at;
        EXPECT_FALSE(JsonScan::IsValid(Quoted(plain, "\"", tail))) << at;
        EXPECT_FALSE(JsonScan::IsValid(Quoted(plain, "\x1F", tail))) << at;
        EXPECT_FALSE(JsonScan::IsValid(Quoted(plain, R"(\q)", tail))) << at;
        EXPECT_FALSE(JsonScan::IsValid('"' + plain)) << at;
    }
}

TEST(JsonScanTest, ChecksAnObjectAndFindsItsMembersInOnePass) {
    static constexpr std::string_view Keys[] = {"Metadata", "Save", "Missing"};
    const auto members = JsonScan::ValidObjectMembers(R"( {"Save":"x\"y","Meta\u0064ata":{"a":[1]},"Save":2} )", Keys);
    ASSERT_TRUE(members);
    EXPECT_EQ((*members)[0], R"({"a":[1]})") << "a key is compared unescaped";
    EXPECT_EQ((*members)[1], R"("x\"y")") << "the first of a key counts";
    EXPECT_TRUE((*members)[2].empty());
    for (const char* invalid : {R"({"Save":"x"} 1)", R"({"Save":"x","Metadata":tru})", "[1]", R"({"Save" "x"})"})
        EXPECT_FALSE(JsonScan::ValidObjectMembers(invalid, Keys)) << invalid;
}

} // namespace
} // namespace brackwold
