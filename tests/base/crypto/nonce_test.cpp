/*
 * Checks that a random string has the length asked for and only characters that need no escaping
 * in a URL, that a length of 0 throws, and that the hash comes as 64 hex digits.
 */
#include "base/crypto/entropy.h"
#include "base/crypto/nonce.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

TEST(Nonce, IsSafeInAUrlAndHashesToHex) {
    SeededEntropy entropy(1);

    EXPECT_THAT(GenerateRandomString(entropy, 200), testing::MatchesRegex("[-._0-9A-Za-z]{200}"));
    EXPECT_THROW(GenerateRandomString(entropy, 0), std::invalid_argument);
    EXPECT_THAT(GenerateSHA256NonceFromRawNonce(""), testing::MatchesRegex("e3b0c442[0-9a-f]{56}"));
}

} // namespace
} // namespace brackwold
