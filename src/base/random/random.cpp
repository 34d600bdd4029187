/*
 * Produces random numbers from a 64-bit counter that grows by a fixed increment and is scrambled
 * into each output. All draws go through NextBits, so the seed and the increment are the whole
 * state, and storing those two words is enough to continue the sequence.
 */
#include "base/random/random.h"

#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace brackwold {
namespace {

constexpr std::size_t WordSize = sizeof(std::uint64_t);

// Fills from the last byte backwards, so the most significant byte comes first whatever the byte
// order of the machine; WordAt reads it the same way.
std::string WordBytes(std::uint64_t word) {
    std::string bytes(WordSize, '\0');
    for (std::size_t index = WordSize; index-- > 0; word >>= 8)
        bytes[index] = static_cast<char>(word);
    return bytes;
}

std::uint64_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint64_t word = 0;
    // The unsigned cast stops a byte of 0x80 or more from being sign-extended over the bits
    // already gathered.
    for (const char byte : bytes.substr(offset, WordSize))
        word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

} // namespace

Random::Random() : _seed(SecureEntropy().NextSeed()) {}

Random::Random(int seed) : _seed(static_cast<std::int64_t>(seed ^ std::numeric_limits<int>::min())) {}

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        throw std::invalid_argument("The upper bound of a random range must lie above its lower bound");
    // The largest offset from the lower bound, computed in 64 bits because the span of two ints
    // can exceed an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive - 1);
    if (width == 0)
        return minInclusive;

    // Drawing again, where a remainder would be quicker, keeps every value equally likely.
    const std::uint64_t mask = (std::uint64_t{1} << std::bit_width(width)) - 1;
    // Next(0, 6) has width 5 and mask 7, so offsets 6 and 7 are drawn again. More than half of the
    // masked values fit, but the number of NextBits calls per result varies.
    while (true)
        if (const std::uint64_t offset = NextBits() & mask; offset <= width)
            return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

double Random::NextDouble() {
    constexpr std::uint64_t Scale = std::uint64_t{1} << 61;
    return static_cast<double>(NextBits() % Scale) / static_cast<double>(Scale);
}

std::uint64_t Random::NextBits() {
    // The 64-bit finaliser of MurmurHash3.
    std::uint64_t bits = _seed += _gamma;
    bits = (bits ^ bits >> 33) * 0xFF51AFD7ED558CCD;
    bits = (bits ^ bits >> 33) * 0xC4CEB9FE1A85EC53;
    return bits ^ bits >> 33;
}

std::string Random::ToStored() const {
    return ToBase64(WordBytes(_seed) + WordBytes(_gamma));
}

Random Random::FromStored(const std::string& text) {
    const std::optional<std::string> bytes = FromBase64(text);
    if (!bytes || bytes->size() < 2 * WordSize)
        throw std::invalid_argument("The state of a random generator must be 16 bytes in base64");
    const std::uint64_t gamma = WordAt(*bytes, WordSize);
    // Such a generator would repeat one value, and a draw that rejects it would never end.
    if (gamma == 0)
        throw std::invalid_argument("The state of a random generator has no increment");
    return {WordAt(*bytes, 0), gamma};
}

} // namespace brackwold
