/*
 * Runs a subtractive generator over a circular table of 55 numbers, and derives the seed for a run
 * from an id and a run count. The constructor fills and mixes the table, then replays draws
 * through Next so that table, position and count end up together as they were. Changing any step
 * or constant changes what a stored seed and count rebuild.
 */
#include "base/random/state_random.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace brackwold {
namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedConstant = 161803398;

/// The distances in the table between the two entries that are subtracted, while warming up and while drawing.
constexpr int WarmUpLag = 31;
constexpr int DrawLag = 21;
constexpr int WarmUpRounds = 4;

// Wraps the difference into 0..Modulus - 1: 3 - 5 gives Modulus - 2.
int Subtract(std::int64_t a, std::int64_t b) {
    return static_cast<int>(((a - b) % Modulus + Modulus) % Modulus);
}

} // namespace

StateRandom::StateRandom(int seed, int forward) {
    // Widened first, since the absolute value of the smallest int does not fit an int. A seed and
    // its negative give the same table.
    int previous = Subtract(SeedConstant, std::abs(std::int64_t{seed}));
    int current = 1;
    _table.back() = previous;
    for (int step = 1; step < TableSize; ++step) {
        // Steps 1, 2 and 3 land on 20, 41 and 7. As 21 and 55 share no factor, the 54 steps fill
        // every entry but the last, set above.
        _table[DrawLag * step % TableSize - 1] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round)
        for (int index = 0; index < TableSize; ++index)
            _table[index] = Subtract(_table[index], _table[(index + WarmUpLag) % TableSize]);

    while (_numberOfInvokes < forward)
        Next();
}

int StateRandom::Next() {
    const int index = std::exchange(_position, (_position + 1) % TableSize);
    ++_numberOfInvokes;
    return _table[index] = Subtract(_table[index], _table[(index + DrawLag) % TableSize]);
}

int StateRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive)
        throw std::out_of_range("The upper bound of a random range must not lie below its lower bound");
    const double width = static_cast<double>(maxExclusive) - minInclusive;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextDouble() * width));
}

double StateRandom::NextDouble() {
    return Next() * (1.0 / Modulus);
}

int GetRunSeed(std::string_view userId, int runsStarted) {
    constexpr std::uint32_t Start = 5381;
    constexpr std::uint32_t Factor = 33;
    constexpr std::uint32_t Blend = 1566083941;

    std::array<std::uint32_t, 2> halves{Start, Start};
    // Even and odd positions feed separate halves, in unsigned arithmetic that wraps on overflow.
    for (std::size_t index = 0; index < userId.size() && userId[index] != '\0'; ++index)
        halves[index % 2] = halves[index % 2] * Factor ^ static_cast<unsigned char>(userId[index]);
    return static_cast<int>(halves[0] + halves[1] * Blend + static_cast<std::uint32_t>(runsStarted));
}

} // namespace brackwold
