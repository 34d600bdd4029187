/*
 * Checks the seal on sign-in tokens, first on its own and then through two server nodes. The first
 * test feeds one seal a table of altered tokens and expects only the untouched one to pass. The
 * fixture's tests count store reads around calls to the first node, to show that a token failing
 * its seal costs no read, and that a sealed token which has been signed out costs one. Each count
 * is a difference from a baseline taken just before the calls it measures.
 */
#include "backend/backend_server.h"
#include "backend/store/sqlite_store.h"
#include "backend/token_seal.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/counting_store.h"

#include <string>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(TokenSealTest, ATokenChecksOnlyWholeWithItsOwnTagInItsOwnForm) {
    SeededEntropy entropy(3);
    const TokenSeal seal(ToHex(entropy.NextBytes(TokenSeal::KeyBytes)));
    const std::string token = seal.Seal(entropy.NextBytes(TokenSeal::RandomBytes));
    ASSERT_EQ(token.size(), 96U);
    // Puts in '0', or '1' where a '0' already stood, so the result always differs from the token
    // yet keeps its length and stays lower-case hexadecimal: only the tag can refuse it.
    const auto changed = [&](std::size_t at) {
        std::string other = token;
        other[at] = other[at] == '0' ? '1' : '0';
        return other;
    };
    // Spells the same bytes in capitals, so a check that decoded the digits without regard to case
    // would let it through.
    std::string upper = token;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const TokenSeal otherKey(ToHex(entropy.NextBytes(TokenSeal::KeyBytes)));
    struct Case {
        const char* Name;
        std::string Token;
        bool Checks;
    };
    for (const Case& test : {
             Case{"its own", token, true},
             {"a byte of its tag changed", changed(token.size() - 1), false},
             {"a byte of its random part changed", changed(0), false},
             {"short of a character", token.substr(0, token.size() - 1), false},
             {"a character too long", token + "0", false},
             {"a character that is no hexadecimal digit", token.substr(0, 10) + "g" + token.substr(11), false},
             {"upper-case", upper, false},
             {"of the earlier kind, random bytes alone", ToHex(entropy.NextBytes(32)), false},
             {"empty", "", false},
             {"of another key", otherKey.Seal(entropy.NextBytes(TokenSeal::RandomBytes)), false},
         })
        EXPECT_EQ(seal.Checks(test.Token), test.Checks) << test.Name;
}

/// Two nodes of the service on one file, each with a store of its own.
class SealedTokensTest : public testing::Test {
protected:
    std::string SignIn(BackendServer& node, char secret = 'p') {
        return node.SignIn({"device", std::string(64, secret)}).Token;
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // stores open their file in it, and must outlast them and the nodes.
    ManualClock Clock;
    TemporaryFolder Folder;
    DiskFileSystem Files{Folder.Path()};
    SqliteStore Store{Files, "backend.sqlite", Clock};
    // Only Node reads through this counter. What goes to Store directly, or through OtherNode,
    // leaves the count alone.
    CountingStore Counted{Store};
    SecureEntropy Entropy;
    BackendServer Node{Clock, Entropy, Counted, {}};
    SqliteStore OtherStore{Files, "backend.sqlite", Clock};
    BackendServer OtherNode{Clock, Entropy, OtherStore, {}};
};

TEST_F(SealedTokensTest, GuessedTokensAndThoseOfTheEarlierKindNameNobodyWithNoReadOfTheStore) {
    const std::string token = SignIn(Node);
    const std::string account = Node.CallerAccount(token).value();
    // A token as the earlier release made them, still stored for the account.
    const std::string earlier = ToHex(Entropy.NextBytes(32));
    Store.Write(
        [&](IStoreTransaction& transaction) { transaction.AddToken(ToHex(Sha256("token\n" + earlier)), account, 0); });

    const int reads = Counted.Reads;
    for (int i = 0; i < 10'000; ++i) {
        // Even rounds give 96 digits, the length of a sealed token, so the tag has to refuse them;
        // odd rounds give 64, the earlier kind's length.
        const std::string guessed = ToHex(Entropy.NextBytes(i % 2 == 0 ? 48 : 32));
        ASSERT_FALSE(Node.Issued(guessed));
        ASSERT_FALSE(Node.CallerAccount(guessed));
    }
    EXPECT_FALSE(Node.Issued(earlier));
    EXPECT_FALSE(Node.CallerAccount(earlier)) << "a device of the earlier release signs in again";
    EXPECT_FALSE(Node.Reload(earlier));
    EXPECT_EQ(Counted.Reads - reads, 0);
}

TEST_F(SealedTokensTest, ATokenThatNamedNobodyIsReadOnceAndTheOtherNodeChecksTheFirstsTokens) {
    const std::string token = SignIn(Node);
    const std::string account = Node.CallerAccount(token).value();
    EXPECT_TRUE(OtherNode.Issued(token)) << "the nodes of one store share the key";
    EXPECT_EQ(OtherNode.CallerAccount(token), account);
    EXPECT_TRUE(Node.Issued(SignIn(OtherNode, 'q')));

    OtherNode.SignOut(token);
    int reads = Counted.Reads;
    // Cached on the first node still, until the change feed tells it; then read once, and known to name nobody.
    Node.Poll();
    // Taken after the poll, so that any reads the poll makes itself stay out of the count.
    reads = Counted.Reads;
    EXPECT_FALSE(Node.CallerAccount(token));
    EXPECT_EQ(Counted.Reads - reads, 1);
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(Node.CallerAccount(token));
    // Still 1 after the hundred calls, since the difference includes the one read above.
    EXPECT_EQ(Counted.Reads - reads, 1) << "an ended token sent again costs no read";
    EXPECT_TRUE(Node.Issued(token)) << "its tag still checks: it is the store that says it names nobody";
}

} // namespace
} // namespace brackwold
