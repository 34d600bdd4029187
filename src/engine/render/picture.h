#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace brackwold {

/// RGBA pixels with straight alpha, in rows from the top.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    /// Both throw `std::runtime_error`, naming the file.
    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    std::array<std::uint8_t, 4> At(int x, int y) const;
};

} // namespace brackwold
