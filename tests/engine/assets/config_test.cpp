/*
 * Loads lists of numbers through LoadConfig to check the order in which files are joined, that a
 * repeated load returns the same object, and that failures throw.
 */
#include "base/json/data_error.h"
#include "engine/assets/config.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(Config, TheMainFileComesBeforeItsFolderAndOnlyWholeResultsAreKept) {
    Assets assets({{"config/primes.json", "[2]"},
                   {"config/primes/b.json", "[7]"},
                   {"config/primes/a/deep.json", "[3, 5]"},
                   {"config/broken.json", "[1, true]"}});
    using Numbers = std::vector<int>;

    const Numbers& primes = LoadConfig<Numbers>(assets, "primes");
    // a/deep.json comes before b.json, though it is listed after it.
    EXPECT_EQ(primes, (Numbers{2, 3, 5, 7}));
    EXPECT_EQ(&LoadConfig<Numbers>(assets, "primes"), &primes);

    EXPECT_THROW(LoadConfig<Numbers>(assets, "absent"), ContentError);
    // The second attempt must throw too: the 1 read before the bad value is not kept.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(LoadConfig<Numbers>(assets, "broken"), DataError);
}

} // namespace
} // namespace brackwold
