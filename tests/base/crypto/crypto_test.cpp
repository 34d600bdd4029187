#include "base/crypto/aes.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/crypto/gzip.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

TEST(Crypto, MatchesPublishedValues) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crc32("123456789"), 0xcbf43926);
    // RFC 4231's second case, and its sixth, whose key is longer than a block.
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(ComputeHash("abc"), Md5("abc"));
    EXPECT_EQ(ComputeHash("\xc3\xa9t\xf0\x9f\x94\xa5"), Md5("?t?"));
    EXPECT_EQ(ComputeHashToString("abc"), "?\x01P?<?O????}(?\x7fr");
    const std::string zeros(AesBlockSize, '\0');
    EXPECT_THAT(ToHex(AesEncrypt(zeros, zeros + zeros, zeros)),
                testing::StartsWith("dc95c078a2408989ad48a21492842087"));
}

TEST(Crypto, Base64HandlesEveryPaddingAndRefusesOtherText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Z=g=", "{\"Id\":1}"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Crypto, CutOrOversizedDataIsRefused) {
    SeededEntropy entropy(1);
    const std::string plain = entropy.NextBytes(100'000);
    const std::string key = entropy.NextBytes(AesKeySize);
    const std::string vector = entropy.NextBytes(AesBlockSize);
    const std::string cipher = AesEncrypt(plain, key, vector);
    EXPECT_EQ(AesDecrypt(cipher, key, vector), plain);
    EXPECT_FALSE(AesDecrypt(cipher.substr(1), key, vector));

    const std::string packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed), plain);
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip(packed, plain.size() - 1));
    for (const std::string& text : {plain, std::string(), std::string(50'000, 'a') + plain.substr(0, 99)})
        for (const GzipEffort effort : {GzipEffort::Smallest, GzipEffort::Fastest})
            EXPECT_EQ(Gunzip(Gzip(text, effort)), text);
}

TEST(Crypto, AFrontCompressedOnceTakesAnyEnd) {
    SeededEntropy entropy(2);
    const std::string words = std::string(40'000, 'w') + entropy.NextBytes(3'000);
    // An end longer than one stored block, and fronts that are empty or do not compress.
    for (const std::string& front : {words, std::string(), entropy.NextBytes(70'000)}) {
        const GzipFront deflated = DeflateFront(front);
        for (const std::string& end : {std::string(), std::string(",{\"position\":9}]}"), entropy.NextBytes(150'000)}) {
            const std::optional<std::string> whole = Gunzip(GzipWithEnd(deflated, end));
            ASSERT_TRUE(whole);
            EXPECT_TRUE(*whole == front + end) << front.size() << " + " << end.size();
        }
    }
    // The trailer's check covers the front: a front that is not the one compressed does not read.
    GzipFront damaged = DeflateFront(words);
    damaged.Crc ^= 1;
    EXPECT_FALSE(Gunzip(GzipWithEnd(damaged, "end")));
}

TEST(Crypto, GuidsAreWellFormedAndDiffer) {
    SecureEntropy entropy;
    EXPECT_THAT(entropy.NextGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(entropy.NextGuid(), entropy.NextGuid());
}

} // namespace
} // namespace brackwold
