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

TEST(JsonScanTest, TakesOnlyTextInUtf8) {
    const std::string plain(13, 'p');
    for (const char* valid : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"})
        EXPECT_TRUE(JsonScan::IsValid(Quoted(plain, valid, plain))) << valid;
    // A stray byte, a cut sequence, an overlong form, a surrogate half, past the last plane.
    for (const char* invalid : {"\xFF", "\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(JsonScan::IsValid(Quoted(plain, invalid, plain))) << invalid;
        EXPECT_FALSE(JsonScan::IsValid(Quoted(plain, invalid, ""))) << invalid << " at the end";
        EXPECT_FALSE(JsonScan::ValidObjectMembers("{\"a\":" + Quoted(plain, invalid, "") + "}", {}).has_value());
    }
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
    // A stored id or path comes back byte for byte, even where it is not UTF-8.
    EXPECT_EQ(JsonScan::Quote("id \xFF\xE2\x82 \xC3\xA9\b"), "\"id \xFF\xE2\x82 \xC3\xA9\\b\"");
    EXPECT_EQ(JsonScan::String(JsonScan::Quote("cut \xE2\x82")), "cut \xE2\x82");
}

TEST(JsonScanTest, StopsAtEachQuoteEscapeAndControlWhereverItFallsInABlock) {
    // A string's text is passed over in blocks of bytes; a stop at any offset, an escape or a run of backslashes across
    // a block's end, stops close together and a text that ends inside a block must all still tell. A long text is
    // passed over in wider blocks, where the processor has them.
    std::string shortTail;
    for (int i = 0; i < 40; ++i)
        shortTail += "\xC3\xA9";
    std::string longTail;
    for (int i = 0; i < 2500; ++i)
        longTail += "\xC3\xA9";
    for (const std::string& tail : {shortTail, longTail})
        for (std::size_t at = 0; at < 140; ++at) {
            const std::string plain(at, 'a');
            for (const std::string& inner :
                 {std::string(R"(\")"), std::string(R"(\u00e9\\)"), std::string(R"(\\\"\/)")})
                EXPECT_TRUE(JsonScan::IsValid(Quoted(plain, inner, tail))) << at << inner;
            for (const std::string& inner : {std::string("\""), std::string("\x1F"), std::string(R"(\q)"),
                                             std::string(R"(\u00g9)"), std::string(R"(\\")")})
                EXPECT_FALSE(JsonScan::IsValid(Quoted(plain, inner, tail))) << at << inner;
            // An odd run of backslashes escapes the quote after it, an even one does not, and the string ends there.
            for (std::size_t run = 1; run <= 4; ++run)
                EXPECT_EQ(JsonScan::IsValid(Quoted(plain, std::string(run, '\\') + '"', tail)), run % 2 == 1)
                    << at << " " << run;
            EXPECT_FALSE(JsonScan::IsValid('"' + plain)) << at;
            EXPECT_FALSE(JsonScan::IsValid('"' + plain + R"(\u00e)")) << at;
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
