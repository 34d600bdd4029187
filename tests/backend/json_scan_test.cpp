#include "backend/json_scan.h"

#include <string>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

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

} // namespace
} // namespace brackwold
