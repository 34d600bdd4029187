/*
 * Reads and writes PNG files through libpng's simplified API, always as four bytes a pixel, so
 * that loading, saving and `At` share one layout.
 */
#include "engine/render/picture.h"

#include <stdexcept>

#include <fmt/format.h>
#include <png.h>

namespace brackwold {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const png_image& image) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
}

} // namespace

Picture Picture::LoadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        Fail(file, image);
    image.format = PNG_FORMAT_RGBA;

    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height)};
    // The format must be set before this, since the macro works out the byte count from it.
    picture.Pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the arithmetic in `At` needs.
    if (!png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr))
        Fail(file, image);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(Width),
                    .height = static_cast<png_uint_32>(Height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), false, Pixels.data(), 0, nullptr))
        Fail(file, image);
}

std::array<std::uint8_t, 4> Picture::At(int x, int y) const {
    std::array<std::uint8_t, 4> pixel;
    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. An x of `Width` or more
    // would land in a later row.
    std::copy_n(&Pixels.at((static_cast<std::size_t>(y) * Width + x) * pixel.size()), pixel.size(), pixel.begin());
    return pixel;
}

} // namespace brackwold
