/*
 * Exercises the memory pool directly and then through classes that allocate from it. The pool test
 * keeps thousands of pieces alive at once and checks their alignment, spacing and contents before
 * it frees them. The caller has to pass the size again on Free, which is why the sizes are kept
 * beside the pointers, and why the class test deletes objects of two sizes through one base type.
 */
#include "base/lifetime/object_heap.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <random>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

std::uintptr_t AddressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

TEST(SizedPool, PiecesAreAlignedApartAndReusedOnlyForTheirOwnSize) {
    SizedPool pool;
    // A fixed seed makes the sizes the same on each run.
    std::mt19937 random(7);
    std::map<std::uintptr_t, std::size_t> live;
    std::vector<std::pair<void*, std::size_t>> pieces;
    // Enough to fill more than one block.
    for (int i = 0; i < 6000; ++i) {
        const std::size_t size = i % 50 == 0 ? 6000 : 1 + random() % SizedPool::Largest;
        void* piece = pool.Allocate(size);
        // Sizes that are a multiple of 64 promise an alignment of 64, the rest 16.
        ASSERT_EQ(AddressOf(piece) % (size % 64 == 0 ? 64 : 16), 0u) << size;
        std::memset(piece, i & 0xff, size);
        pieces.emplace_back(piece, size);
        live[AddressOf(piece)] = size;
    }
    // The map is sorted by address, so comparing neighbours is enough to rule out any overlap.
    for (auto next = live.begin(), last = next++; next != live.end(); last = next++)
        ASSERT_LE(last->first + last->second, next->first) << "pieces overlap";
    // The last byte is read only after all allocations, so a later piece written over it would
    // show.
    for (int i = 0; i < 6000; ++i)
        ASSERT_EQ(static_cast<unsigned char*>(pieces[i].first)[pieces[i].second - 1], i & 0xff);

    void* freed = pieces[10].first;
    const std::size_t size = pieces[10].second;
    pool.Free(freed, size);
    void* other = pool.Allocate(size + 32);
    EXPECT_NE(other, freed);
    // The freed piece comes back for its own size, having been passed over for the larger one. It
    // is live again from here, so the loop below skips it and it is freed last.
    EXPECT_EQ(pool.Allocate(size), freed);
    pool.Free(other, size + 32);
    for (auto [piece, pieceSize] : pieces)
        if (piece != freed)
            pool.Free(piece, pieceSize);
    pool.Free(freed, size);
}

struct alignas(64) Line : OnObjectHeap {
    // Makes deletion through a Line pointer free a LongLine with the size of a LongLine.
    virtual ~Line() = default;
    std::array<char, 100> Bytes{};
};

struct LongLine : Line {
    std::array<char, 300> More{};
};

TEST(ObjectHeap, KeepsTheAlignmentAClassAsksForAndFreesByTheSizeOfWhatWasMade) {
    std::vector<std::unique_ptr<Line>> lines;
    for (int i = 0; i < 100; ++i) {
        lines.push_back(i % 2 == 0 ? std::make_unique<Line>() : std::make_unique<LongLine>());
        EXPECT_EQ(AddressOf(lines.back().get()) % 64, 0u);
    }
    lines.clear();
}

} // namespace
} // namespace brackwold
