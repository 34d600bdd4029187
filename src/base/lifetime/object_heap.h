#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace brackwold {

/// Keeps small objects that are made together and walked every frame, such as nodes and components, near each other
/// in large blocks that the system is asked to back with huge pages. A crowd of a thousand enemies touches tens of
/// thousands of them each frame; on small pages, finding where each lies costs more than reading it.
///
/// Freed memory is kept for objects of the same size; it is never given back. Under the address sanitizer the objects
/// come from the ordinary heap, so that it can still check them.
class ObjectHeap {
public:
    /// Sizes that are a multiple of this are aligned to it, which covers every class that asks for a cache line.
    static constexpr std::size_t WidestAlignment = 64;

    /// What to allocate for an object that needs more alignment than any allocation has.
    static constexpr std::size_t SizeFor(std::size_t size, std::size_t alignment) {
        return alignment <= alignof(std::max_align_t)
                   ? size
                   : (size + WidestAlignment - 1) / WidestAlignment * WidestAlignment;
    }

    static void* Allocate(std::size_t size);
    static void Free(void* pointer, std::size_t size) noexcept;
};

/// Hands out pieces of large blocks, aligned as `ObjectHeap` promises, and keeps what is freed for the next piece of
/// the same size. Larger pieces come from the ordinary heap. It is the object heap's, and may be used on its own.
class SizedPool {
public:
    static constexpr std::size_t Largest = 4096;

    SizedPool() = default;
    SizedPool(const SizedPool&) = delete;
    SizedPool& operator=(const SizedPool&) = delete;
    /// Everything that it handed out must be gone by then.
    ~SizedPool();

    void* Allocate(std::size_t size);
    void Free(void* pointer, std::size_t size) noexcept;

private:
    struct Slot {
        Slot* Next;
    };

    std::mutex _lock;
    std::array<Slot*, Largest / alignof(std::max_align_t) + 1> _free{};
    char* _next = nullptr;
    char* _end = nullptr;
    std::vector<char*> _blocks;
};

/// Gives a class, and every class derived from it, the object heap. A class with a virtual destructor frees by the
/// size of what was made.
struct OnObjectHeap {
    static void* operator new(std::size_t size) { return ObjectHeap::Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ObjectHeap::Allocate(ObjectHeap::SizeFor(size, static_cast<std::size_t>(alignment)));
    }
    static void operator delete(void* pointer, std::size_t size) noexcept { ObjectHeap::Free(pointer, size); }
    static void operator delete(void* pointer, std::size_t size, std::align_val_t alignment) noexcept {
        ObjectHeap::Free(pointer, ObjectHeap::SizeFor(size, static_cast<std::size_t>(alignment)));
    }
};

} // namespace brackwold
