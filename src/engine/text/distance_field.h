#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brackwold {

/// One byte a pixel, top row first.
struct GrayBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(Width) * Height);

    std::uint8_t& At(int x, int y) { return Pixels[IndexOf(x, y)]; }
    std::uint8_t At(int x, int y) const { return Pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * Width + x; }
};

/// Turns an anti-aliased shape into its signed distance field, `shrink` times smaller each way. The edge of the shape
/// has the middle value; 0 lies `spread` pixels of the result outside it, and 255 as far inside.
GrayBitmap MakeDistanceField(const GrayBitmap& coverage, int shrink, float spread);

} // namespace brackwold
