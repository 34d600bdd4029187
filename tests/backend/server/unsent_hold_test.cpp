#include "backend/server/unsent_hold.h"

#include <atomic>
#include <cstddef>
#include <string>

#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A kernel that refuses the small hold leaves what clients do not read in its own buffers, outside the answers'
// budget: the operator is told once, however many connections are refused after the first.
TEST(UnsentHoldTest, ARefusedHoldIsSaidOnceAndAnAcceptedOneNotAtAll) {
    std::atomic<bool> said = false;
    const boost::system::error_code refused = make_error_code(boost::system::errc::no_protocol_option);

    testing::internal::CaptureStderr();
    SayIfUnsentHoldRefused({}, said);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(said);

    testing::internal::CaptureStderr();
    for (int connection = 0; connection < 3; ++connection)
        SayIfUnsentHoldRefused(refused, said);
    SayIfUnsentHoldRefused({}, said);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(logged, "\n"), 1u) << logged;
    EXPECT_EQ(Count(logged, "Z warning: "), 1u) << logged;
    EXPECT_NE(logged.find("TCP_NOTSENT_LOWAT"), std::string::npos) << logged;
    EXPECT_NE(logged.find(refused.message()), std::string::npos) << logged;
    EXPECT_NE(logged.find("beyond the answers' budget"), std::string::npos) << logged;
}

} // namespace
} // namespace brackwold
