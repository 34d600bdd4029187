/*
 * Keeps a picture's size, identity and, once written, its pixels in memory. Both constructors draw
 * a fresh id from one atomic counter, so textures made on different threads still differ.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <stdexcept>

namespace brackwold {

namespace {

std::uint32_t NextId() {
    static std::atomic<std::uint32_t> last;
    return ++last;
}

std::size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Rgba ? 4 : 1;
}

} // namespace

Texture::Texture(std::filesystem::path file, int width, int height)
    : _id(NextId()), _width(width), _height(height), _file(std::move(file)) {}

Texture::Texture(TextureFormat format, int width, int height)
    : _id(NextId()), _format(format), _width(width), _height(height) {}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t depth = BytesPerPixel(_format);
    const std::size_t rowLength = width * depth;
    // The sign test comes first, because a negative width would have wrapped to a huge rowLength.
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        pixels.size() != rowLength * height)
        throw std::out_of_range("The block does not fit the texture");

    // The first write allocates the whole picture as zeros; later ones find the size unchanged and
    // keep the other pixels.
    _pixels.resize(depth * _width * _height);
    for (int row = 0; row < height; ++row)
        std::ranges::copy(pixels.subspan(row * rowLength, rowLength),
                          _pixels.data() + ((y + row) * _width + x) * depth);
    // Tells a renderer that its copy is out of date.
    ++_revision;
}

void Texture::RunPainter() const {
    if (_painter)
        _painter();
}

} // namespace brackwold
