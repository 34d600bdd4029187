/*
 * Holds ParseJson against the JSON library's own parser. Valid texts go through both, and
 * ExpectSame walks the two trees side by side; faulty texts have to end in a DataError. The
 * samples sit at the borders of the grammar, of the number types and of the permitted nesting,
 * where a separate reader would most easily differ.
 */
#include "base/json/json.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Equal values of equal types all the way down, with members in the same order: 1 and 1.0 are not the same here.
void ExpectSame(const Json& actual, const Json& expected, const std::string& where) {
    // The type is compared first because the library's own equality treats 1 and 1.0 as equal.
    ASSERT_EQ(actual.type(), expected.type()) << where;
    if (actual.is_object()) {
        // Equal sizes must be certain before the loop, since the second iterator advances without
        // a check of its own for the end.
        ASSERT_EQ(actual.size(), expected.size()) << where;
        auto other = expected.items().begin();
        for (const auto& [key, value] : actual.items()) {
            EXPECT_EQ(key, other.key()) << where;
            ExpectSame(value, other.value(), std::string(where).append("/").append(key));
            ++other;
        }
    } else if (actual.is_array()) {
        ASSERT_EQ(actual.size(), expected.size()) << where;
        for (std::size_t i = 0; i < actual.size(); ++i)
            ExpectSame(actual[i], expected[i], std::string(where).append("/").append(std::to_string(i)));
    } else {
        // Comparing texts also separates -0.0 from 0.0, which are equal as numbers.
        EXPECT_EQ(JsonText(actual), JsonText(expected)) << where;
    }
}

TEST(Json, TextsReadAsTheLibrarysParserReadsThem) {
    // Nesting of 64 is still read; the next test shows that 65 is refused.
    const std::string deep = std::string(64, '[') + std::string(64, ']');
    // 18446744073709551615 is the largest unsigned 64-bit integer and -9223372036854775808 the
    // smallest signed one, so their neighbours one step further out no longer fit an integer type.
    // The text with "a" twice shows that a repeated key is accepted by default.
    const std::string texts[] = {
        R"({"name":"Bo","stats":{"a":0,"b":-3,"c":1.5,"d":[true,false,null]},"inbox":{"messages":{}}})",
        " \t\r\n[ 1 , -0 , 0.0 , -0.0 , 1e3 , 1E-2 , 2.5e+2 ] \n",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, broken for its length
        "[18446744073709551615, 18446744073709551616, 9223372036854775807, -9223372036854775808,"
        " -9223372036854775809, 123456789012345678901234567890]",
        R"(["a\"b\\c\/d\b\f\n\r\t", "\u0000\u00e9\u20ac\ud83d\ude00", "plain \u0041"])",
        "[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\"]",
        R"({"a":1,"b":2,"a":3})",
        R"({"":{"":[[],{}]}})",
        deep,
        "\"top\"",
        "42",
    };
    // The arguments after the text mean no callback, exceptions on errors, and comments ignored.
    for (const std::string& text : texts)
        ExpectSame(ParseJson(text), Json::parse(text, nullptr, true, true), text);
}

TEST(Json, FaultsAndCommentsAreLeftToTheLibrarysParser) {
    // Read or refused as the library's parser does, whichever reader takes them.
    EXPECT_EQ(ParseJson("// a note\n{\"a\": /* here */ 1}"), Json({{"a", 1}}));
    // The first three are malformed UTF-8: a sequence cut short, an encoded surrogate and an
    // overlong form. The next three are escapes with unpaired surrogates. Then come a raw control
    // character, a bad escape, misshapen numbers, broken structure, an empty text and a second
    // value after the first.
    for (const std::string& text : std::vector<std::string>{"[\"\xC3\"]",
                                                            "[\"\xED\xA0\x80\"]",
                                                            "[\"\xC0\xAF\"]",
                                                            R"(["\ud800"])",
                                                            R"(["\udc00"])",
                                                            R"(["\ud800\u0041"])",
                                                            "[\"a\x01\"]",
                                                            R"(["\x"])",
                                                            "[01]",
                                                            "[1.]",
                                                            "[.5]",
                                                            "[-]",
                                                            "[1e]",
                                                            "{\"a\" 1}",
                                                            "{\"a\":1,}",
                                                            "[1,]",
                                                            "[1",
                                                            "tru",
                                                            "",
                                                            "1 2",
                                                            std::string(65, '[') + std::string(65, ']')})
        EXPECT_THROW(ParseJson(text), DataError) << text;
    // The same kind of repetition that is accepted by default becomes an error in this mode.
    EXPECT_THROW(ParseJson(R"({"a":1,"a":2})", {}, DuplicateKeys::Refuse), DataError);
}

} // namespace
} // namespace brackwold
