#include "backend/server/head_token.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// A connection's first head, peeked before it is served, names its token only once it has come whole, by a field
// named in any case, and a scheme other than Bearer carries none.
TEST(HeadTokenTest, AHeadNamesItsBearerTokenOnceItHasComeWhole) {
    struct Case {
        const char* Name;
        std::string Bytes;
        bool Whole;
        std::string Token;
    };
    const std::string line = "POST /v1/database?verb=Set HTTP/1.1\r\nHost: x\r\n";
    for (const Case& test : std::vector<Case>{
             {"a game's", line + "Authorization: Bearer t-1\r\nContent-Length: 2\r\n\r\n{}", true, "t-1"},
             {"its field's name in any case", line + "AUTHORIZATION:bearer  t-2 \r\n\r\n", true, "t-2"},
             {"none", line + "Content-Length: 0\r\n\r\n", true, ""},
             {"another scheme", line + "Authorization: Basic dTpw\r\n\r\n", true, ""},
             {"the first of two", line + "Authorization: Bearer t-3\r\nAuthorization: Bearer t-4\r\n\r\n", true, "t-3"},
             {"a field's value that names it", line + "X-Note: Authorization: Bearer t-5\r\n\r\n", true, ""},
             {"no fields", "GET / HTTP/1.1\r\n\r\n", true, ""},
             {"not yet whole", line + "Authorization: Bearer t-6\r\n", false, ""},
             {"nothing", "", false, ""},
         }) {
        SCOPED_TRACE(test.Name);
        const HeadToken head = ReadHeadToken(test.Bytes);
        EXPECT_EQ(head.Whole, test.Whole);
        EXPECT_EQ(head.Token, test.Token);
    }
}

} // namespace
} // namespace brackwold
