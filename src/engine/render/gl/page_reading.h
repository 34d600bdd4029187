#pragma once

#include "engine/render/picture.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace brackwold {

/// A page's pixels as the renderer uploads them, with its smaller levels where asked, or why its file could not be
/// read.
struct ReadPage {
    Picture Pixels;
    std::vector<Picture> Mipmaps;
    std::string Error;
};

/// A page to read, and how many levels to make after its first.
struct PageToRead {
    std::filesystem::path File;
    int MipLevels = 0;
};

/// Multiplies the colour of each pixel of straight alpha by its alpha, as the renderer draws.
void Premultiply(std::vector<std::uint8_t>& pixels);

/// The levels after a picture's first, each half the size of the one before it, rounded down, for as many levels as
/// asked or until one pixel. A pixel is the mean of the two by two that it covers; in a picture of an odd size, the
/// last row or column is left out. Made here rather than by the driver, which on a software rasteriser takes longer,
/// longest the first time, and cannot run beside the drawing.
std::vector<Picture> MakeMipmaps(const Picture& picture, int levels);

/// Reads a PNG page and premultiplies it. Throws `std::runtime_error`, naming the file.
Picture ReadPremultipliedPng(const std::filesystem::path& file);

/// Reads several pages at once, on up to `threads` threads: decoding is most of the time that a page's upload takes,
/// and a new screen's first frame uploads a dozen. In the order given.
std::vector<ReadPage> ReadPremultipliedPngs(std::span<const PageToRead> pages, int threads);

} // namespace brackwold
