/*
 * Cuts small objects out of 2 MiB blocks and recycles them through free lists, one for each
 * rounded size. Allocate tries the matching list, then the rest of the current block, then a new
 * block; Free puts the piece on its list. Sizes above Largest, and builds with the address
 * sanitizer, go to operator new instead. Free picks the list from the size it is given, so that
 * must be the size that was asked for.
 */
#include "base/lifetime/object_heap.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>

namespace brackwold {
namespace {

constexpr std::size_t Grain = alignof(std::max_align_t);
constexpr std::size_t BlockSize = std::size_t{2} << 20;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRACKWOLD_CHECKED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BRACKWOLD_CHECKED_HEAP 1
#endif

char* AlignUp(char* pointer, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(pointer);
    // Address 100 at alignment 64 leaves 36, so the pointer moves 28 to 128. The outer remainder
    // turns a step of 64 into 0 for an address that is already aligned.
    return pointer + (alignment - address % alignment) % alignment;
}

std::size_t Rounded(std::size_t size) {
    // With a Grain of 16, size 17 becomes 32 and size 0 becomes 16, so each piece has room for a
    // Slot once it is freed.
    return (std::max(size, Grain) + Grain - 1) / Grain * Grain;
}

/// A block aligned to its own size, which is what the system needs to map it with huge pages.
char* NewBlock() {
    // Twice the size is mapped so that an aligned block fits wherever the mapping starts; the
    // parts before and after it are unmapped.
    void* mapped = mmap(nullptr, 2 * BlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* const first = static_cast<char*>(mapped);
    char* const start = AlignUp(first, BlockSize);
    char* const end = start + BlockSize;
    if (start != first)
        munmap(first, static_cast<std::size_t>(start - first));
    if (end != first + 2 * BlockSize)
        munmap(end, static_cast<std::size_t>(first + 2 * BlockSize - end));
    madvise(start, BlockSize, MADV_HUGEPAGE);
    return start;
}

#ifndef BRACKWOLD_CHECKED_HEAP
SizedPool& ThePool() {
    // Never destroyed, as objects may outlive every static.
    static auto* pool = new SizedPool;
    return *pool;
}
#endif

} // namespace

SizedPool::~SizedPool() {
    for (char* block : _blocks)
        munmap(block, BlockSize);
}

void* SizedPool::Allocate(std::size_t size) {
    if (size > Largest)
        return ::operator new(size, std::align_val_t{ObjectHeap::WidestAlignment});
    const std::size_t rounded = Rounded(size);
    const std::lock_guard lock(_lock);
    if (Slot*& free = _free[rounded / Grain]) {
        Slot* slot = free;
        free = slot->Next;
        return slot;
    }
    // A rounded size of 128 starts on a 64-byte boundary, 48 only on Grain. Pieces on a free list
    // keep this, as one list holds a single size.
    const std::size_t alignment = rounded % ObjectHeap::WidestAlignment == 0 ? ObjectHeap::WidestAlignment : Grain;
    char* place = _next ? AlignUp(_next, alignment) : nullptr;
    if (!place || place + rounded > _end) {
        _next = NewBlock();
        _end = _next + BlockSize;
        _blocks.push_back(_next);
        place = _next;
    }
    _next = place + rounded;
    return place;
}

void SizedPool::Free(void* pointer, std::size_t size) noexcept {
    if (!pointer)
        return;
    if (size > Largest) {
        ::operator delete(pointer, std::align_val_t{ObjectHeap::WidestAlignment});
        return;
    }
    const std::size_t rounded = Rounded(size);
    const std::lock_guard lock(_lock);
    auto* slot = static_cast<Slot*>(pointer);
    slot->Next = _free[rounded / Grain];
    _free[rounded / Grain] = slot;
}

void* ObjectHeap::Allocate(std::size_t size) {
#ifdef BRACKWOLD_CHECKED_HEAP
    return ::operator new(size, std::align_val_t{WidestAlignment});
#else
    return ThePool().Allocate(size);
#endif
}

void ObjectHeap::Free(void* pointer, std::size_t size) noexcept {
#ifdef BRACKWOLD_CHECKED_HEAP
    (void)size;
    ::operator delete(pointer, std::align_val_t{WidestAlignment});
#else
    ThePool().Free(pointer, size);
#endif
}

} // namespace brackwold
