#pragma once

#include <cstddef>
#include <cstdint>

namespace brackwold {

/// Asks for every cache line of `bytes` bytes from `data`, so that their fetches overlap the work before their use.
/// Only a hint: it reads nothing, and any address will do.
inline void PrefetchBytes(const void* data, std::size_t bytes) {
    constexpr std::uintptr_t Line = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    for (std::uintptr_t line = start & ~(Line - 1); line < start + bytes; line += Line)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// Every line of an object, as its static type lays it out.
template <class T>
void PrefetchObject(const T& object) {
    PrefetchBytes(&object, sizeof(T));
}

} // namespace brackwold
