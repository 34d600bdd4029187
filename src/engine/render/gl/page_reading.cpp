/*
 * Turns PNG files into premultiplied pixels with their smaller levels, on several threads at once.
 * The workers share one atomic counter that hands out file indices, and each writes only to the
 * page of its index, so the order of the results does not depend on which thread finishes first.
 * Premultiplying comes before the levels are made, so that transparent pixels do not bleed their
 * colour into the means.
 */
#include "engine/render/gl/page_reading.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace brackwold {

// Works in place, so a second call would darken the colours again. The size must be a multiple of
// four. Adding 127 rounds to the nearest: colour 200 at alpha 128 gives 25727 / 255, so 100.
void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = (pixels[channel] * pixels[pixel + 3] + 127) / 255;
    }
}

std::vector<Picture> MakeMipmaps(const Picture& picture, int levels) {
    std::vector<Picture> mipmaps;
    // `larger` points into this vector, so it must not reallocate while levels are added.
    mipmaps.reserve(std::max(levels, 0));
    const Picture* larger = &picture;
    // A picture of 5 by 3 with eight levels asked gives 2 by 1, then 1 by 1, and stops.
    for (int level = 0; level < levels && (larger->Width > 1 || larger->Height > 1); ++level) {
        Picture smaller{std::max(larger->Width / 2, 1), std::max(larger->Height / 2, 1)};
        smaller.Pixels.resize(static_cast<std::size_t>(smaller.Width) * smaller.Height * 4);
        // The clamping matters only where a side is one pixel: its single row or column then
        // counts twice in the mean.
        const auto at = [&](int x, int y) {
            return larger->Pixels.data() + (static_cast<std::size_t>(std::min(y, larger->Height - 1)) * larger->Width +
                                            std::min(x, larger->Width - 1)) *
                                               4;
        };
        std::uint8_t* out = smaller.Pixels.data();
        for (int y = 0; y < smaller.Height; ++y) {
            for (int x = 0; x < smaller.Width; ++x) {
                const std::uint8_t* const corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                                       at(2 * x + 1, 2 * y + 1)};
                for (int channel = 0; channel < 4; ++channel) {
                    const int sum =
                        corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                    *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        mipmaps.push_back(std::move(smaller));
        larger = &mipmaps.back();
    }
    return mipmaps;
}

Picture ReadPremultipliedPng(const std::filesystem::path& file) {
    Picture picture = Picture::LoadPng(file);
    Premultiply(picture.Pixels);
    return picture;
}

std::vector<ReadPage> ReadPremultipliedPngs(std::span<const PageToRead> files, int threads) {
    std::vector<ReadPage> pages(files.size());
    if (files.empty())
        return pages;
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (std::size_t index = next++; index < files.size(); index = next++) {
            // An exception that left a helper thread would end the program, so it becomes this
            // page's error and the other files are still read.
            try {
                pages[index].Pixels = ReadPremultipliedPng(files[index].File);
                pages[index].Mipmaps = MakeMipmaps(pages[index].Pixels, files[index].MipLevels);
            } catch (const std::exception& error) {
                pages[index].Error = error.what();
            }
        }
    };
    std::vector<std::jthread> helpers;
    // The calling thread reads too: six threads for four files start three helpers. The early
    // return above keeps the upper bound at one or more, as the clamp requires.
    const auto count = std::clamp<std::size_t>(threads, 1, files.size());
    for (std::size_t helper = 1; helper < count; ++helper)
        helpers.emplace_back(read);
    read();
    return pages;
}

} // namespace brackwold
