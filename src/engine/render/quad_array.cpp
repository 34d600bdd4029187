#include "engine/render/quad_array.h"

namespace brackwold {

// Sixteen bytes at a time. Left to itself the compiler makes a quad one `rep movs`, slow to start, and a long run one
// call to `memcpy`, which moves it byte by byte (`rep movsb`): quick on the processor, but a profiler that counts
// instructions then counts one a byte.
void QuadArray::Copy(std::span<const DrawQuad> quads, DrawQuad* to) {
    constexpr std::size_t Piece = 16;
    static_assert(sizeof(DrawQuad) % Piece == 0);
    auto* into = reinterpret_cast<std::byte*>(to);
    for (const DrawQuad& quad : quads) {
        const auto* from = reinterpret_cast<const std::byte*>(&quad);
        for (std::size_t offset = 0; offset < sizeof(DrawQuad); offset += Piece)
            __builtin_memcpy_inline(into + offset, from + offset, Piece);
        into += sizeof(DrawQuad);
    }
}

} // namespace brackwold
