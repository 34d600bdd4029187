/*
 * Encodes a bitmap as an RGBA PNG in memory, after undoing the premultiplied alpha.
 */
#include "bake/art/bitmap.h"

#include <stdexcept>

#include <png.h>

namespace brackwold {

std::string Bitmap::ToPng() const {
    std::vector<std::uint8_t> straight(Pixels.size() * 4);
    std::uint8_t* out = straight.data();
    for (const std::uint32_t pixel : Pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 would divide by zero, and 255 leaves colours as they are. Otherwise the division
        // rounds to nearest: a channel of 64 under alpha 128 gives (16320 + 64) / 128 = 128.
        const bool isPartial = alpha != 0 && alpha != 255;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = pixel >> shift & 0xff;
            *out++ = isPartial ? (channel * 255 + alpha / 2) / alpha : channel;
        }
        *out++ = alpha;
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(Width),
                    .height = static_cast<png_uint_32>(Height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first; the write replaces it with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr) == 0)
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

} // namespace brackwold
