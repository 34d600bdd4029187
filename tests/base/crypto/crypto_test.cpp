/*
 * Checks hashes, HMAC, AES, Base64, gzip and GUIDs against known answers, round trips and damaged
 * input. The decoders answer bad input with an empty result, not with a throw. SeededEntropy
 * supplies the large inputs from a fixed seed, while the GUID test draws from SecureEntropy and
 * can check only form and difference.
 */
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
    EXPECT_EQ(ComputeHash("abc"), Md5("abc"));
    // A character outside ASCII becomes one question mark however many bytes it has: two bytes,
    // then t, then four bytes give ?t?.
    EXPECT_EQ(ComputeHash("\xc3\xa9t\xf0\x9f\x94\xa5"), Md5("?t?"));
    // The digest's own bytes are read as text: 0x90 is above 127 and becomes a question mark, 0x50
    // stays P. The text cannot be turned back into the digest, since 0x3f is a question mark as
    // well.
    EXPECT_EQ(ComputeHashToString("abc"), "?\x01P?<?O????}(?\x7fr");
    const std::string zeros(AesBlockSize, '\0');
    EXPECT_THAT(ToHex(AesEncrypt(zeros, zeros + zeros, zeros)),
                testing::StartsWith("dc95c078a2408989ad48a21492842087"));
}

// RFC 4231's cases of HMAC-SHA256: keys shorter than the hash, of a block's size and longer (hashed first), messages
// shorter and longer than a block. Its fifth is published cut to 128 bits. Each key tags its message twice, as a
// thread's copy of the keyed context is begun again for each.
TEST(Crypto, HmacSha256MatchesEachPublishedCase) {
    std::string ascending;
    // The key of the fourth case is the bytes 1 to 25 in order.
    for (char byte = 1; byte <= 25; ++byte)
        ascending += byte;
    const std::string longKey(131, '\xaa');
    const struct {
        std::string Key;
        std::string Message;
        std::string Tag;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {ascending, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const auto& [key, message, tag] : cases) {
        const HmacSha256Key keyed(key);
        // A full tag has 64 digits and the cut one 32, so only as many as are listed are compared.
        for (int time = 0; time < 2; ++time)
            EXPECT_EQ(ToHex(keyed.Of(message)).substr(0, tag.size()), tag) << message << ", time " << time;
    }
}

TEST(Crypto, Base64HandlesEveryPaddingAndRefusesOtherText) {
    // Inputs of 0 to 3 bytes need no, two, one and no padding signs. A line end behind the text is
    // accepted.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }
    // Refused in turn: missing padding, a single digit whose 6 bits make no whole byte, padding in
    // the middle, and signs outside the alphabet.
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
    // One byte short, the length is no longer a multiple of the 16-byte block.
    EXPECT_FALSE(AesDecrypt(cipher.substr(1), key, vector));

    const std::string packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed), plain);
    // The missing byte belongs to the trailer, so the compressed data itself is still complete.
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    // The second argument bounds the unpacked size, and one byte less than needed is refused.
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
        // A stored block holds at most 65,535 bytes, so the last end takes three of them if it is
        // stored. The same front serves all three ends.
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
    // The fixed 4 is the version of random GUIDs, and the 8, 9, a or b carries the variant bits.
    EXPECT_THAT(entropy.NextGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(entropy.NextGuid(), entropy.NextGuid());
}

} // namespace
} // namespace brackwold
