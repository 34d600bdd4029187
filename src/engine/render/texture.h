#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace brackwold {

enum class TextureFormat : std::uint8_t {
    /// Four bytes a pixel, straight alpha. Drawn with mipmaps.
    Rgba,
    /// One byte a pixel, for distance fields.
    Distance,
};

/// A picture that can be drawn from. It holds no graphics resource: the renderer makes its own copy on first use,
/// and again whenever `Revision` has changed. Texture coordinates start at the top-left corner.
class Texture {
public:
    /// A PNG file, which nobody reads until it is first shown.
    explicit Texture(std::filesystem::path file, int width, int height);

    /// A picture in memory, all zeros at first.
    Texture(TextureFormat format, int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a block of a picture in memory. Rows run from the top and are tightly packed.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// Runs whenever a renderer is about to use the picture, so that writing can be put off until somebody looks.
    void SetPainter(std::function<void()> painter) { _painter = std::move(painter); }
    void RunPainter() const;

    /// Never the same for two textures of one process, so that a renderer's copy cannot be taken for another's.
    std::uint32_t Id() const { return _id; }
    std::uint32_t Revision() const { return _revision; }
    TextureFormat Format() const { return _format; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::filesystem::path& File() const { return _file; }

    /// Empty until something is written.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

private:
    std::uint32_t _id;
    std::uint32_t _revision = 0;
    TextureFormat _format = TextureFormat::Rgba;
    int _width;
    int _height;
    std::filesystem::path _file;
    std::vector<std::uint8_t> _pixels;
    std::function<void()> _painter;
};

} // namespace brackwold
