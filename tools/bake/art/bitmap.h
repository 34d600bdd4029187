#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// Pixels as cairo keeps them: premultiplied 0xAARRGGBB, in rows from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    /// With straight alpha, as the format has it.
    std::string ToPng() const;
};

} // namespace brackwold
