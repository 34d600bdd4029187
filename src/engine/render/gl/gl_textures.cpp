#include "engine/render/gl/gl_textures.h"

#include "base/log/log.h"
#include "engine/render/gl/page_reading.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <limits>
#include <span>
#include <thread>

#include <GLES3/gl3.h>

namespace brackwold {

namespace {

/// In smaller copies the sprites of a page would run into each other.
constexpr int LastMipLevel = 3;

/// With the shader's bias toward sharpness, a page drawn at more than 2^-0.9 of its size samples only its largest
/// level: mipmaps would change nothing there, and they cost a third more bytes and their making, which a software
/// rasteriser does slowly. Drawn below this, a page gets them. A little above that bound, for the driver's estimate
/// of the scale.
constexpr float SmallestScaleWithoutMipmaps = 0.6f;
/// Drawn everywhere below 2^-0.9 of its size, a page samples its smaller levels only, and its copy leaves out the
/// largest: a quarter of the bytes. A little below that bound, as above.
constexpr float LargestScaleWithoutFirstLevel = 0.5f;

/// A new screen's pages are read several at once, up to so many bytes of pixels in a frame.
constexpr std::size_t ReadAheadBytes = std::size_t{64} << 20;
/// As many as a phone has large cores.
constexpr unsigned MostReadingThreads = 4;

/// Gives the bound copy storage of this shape at once, so that the driver lays out every level in one block. Defined
/// one level at a time, a software rasteriser keeps each level apart and, at the first draw that samples them, copies
/// them all into a block of the whole chain: a frame of uploads then holds its pages twice, and copies them once more.
void Allocate(int width, int height, int levels, GLenum format) {
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

void Write(int level, int width, int height, GLenum format, const std::uint8_t* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
}

/// Into the bound copy, with the smaller levels given.
void UploadColors(const Picture& picture, std::span<const Picture> mipmaps) {
    Write(0, picture.Width, picture.Height, GL_RGBA, picture.Pixels.data());
    for (std::size_t level = 0; level < mipmaps.size(); ++level) {
        const Picture& smaller = mipmaps[level];
        Write(static_cast<int>(level + 1), smaller.Width, smaller.Height, GL_RGBA, smaller.Pixels.data());
    }
}

bool CanHaveMipmaps(const Texture& texture) {
    return texture.Format() != TextureFormat::Distance;
}

} // namespace

std::size_t CopyBytes(const Texture& texture, bool hasMipmaps, int firstLevel) {
    if (texture.Format() == TextureFormat::Distance)
        return TextureBytes(texture.Width(), texture.Height(), 1, 0);
    return TextureBytes(std::max(texture.Width() >> firstLevel, 1), std::max(texture.Height() >> firstLevel, 1), 4,
                        hasMipmaps ? LastMipLevel - firstLevel : 0);
}

GlTextures::GlTextures(std::size_t budgetBytes) : _budget(budgetBytes) {}

GlTextures::~GlTextures() {
    for (const auto& [id, copy] : _copies)
        glDeleteTextures(1, &copy.Name);
}

void GlTextures::BeginFrame(std::uint64_t list) {
    _budget.BeginFrame(list);
    _frameTextures.clear();
    _frameScales.clear();
}

void GlTextures::ReadAhead() {
    std::vector<PageToRead> files;
    std::vector<std::uint32_t> ids;
    std::size_t bytes = 0;
    for (const Texture* texture : _frameTextures) {
        const std::size_t pixels = CopyBytes(*texture, false);
        if (texture->File().empty() || !NeedsPixels(*texture) || bytes + pixels > ReadAheadBytes)
            continue;
        bytes += pixels;
        files.push_back({texture->File(), WantsMipmaps(*texture) ? LastMipLevel : 0});
        ids.push_back(texture->Id());
    }
    if (files.size() < 2)
        return;
    std::vector<ReadPage> pages = ReadPremultipliedPngs(
        files, static_cast<int>(std::min(std::thread::hardware_concurrency(), MostReadingThreads)));
    for (std::size_t index = 0; index < pages.size(); ++index)
        _readAhead.emplace(ids[index], std::move(pages[index]));
}

bool GlTextures::NeedsPixels(const Texture& texture) const {
    const auto copy = _copies.find(texture.Id());
    return copy == _copies.end() || (WantsMipmaps(texture) && !copy->second.HasMipmaps) ||
           FirstLevelFor(texture) < copy->second.FirstLevel;
}

bool GlTextures::WantsMipmaps(const Texture& texture) const {
    return CanHaveMipmaps(texture) && _frameScales.at(texture.Id()).Smallest < SmallestScaleWithoutMipmaps;
}

int GlTextures::FirstLevelFor(const Texture& texture) const {
    const bool skips = CanHaveMipmaps(texture) && texture.Width() > 1 && texture.Height() > 1 &&
                       _frameScales.at(texture.Id()).Largest < LargestScaleWithoutFirstLevel;
    return skips ? 1 : 0;
}

void GlTextures::Reserve(Copy& copy, const Shape& shape) {
    if (copy.Storage == shape)
        return;
    // Storage once made keeps its shape: a copy of another is a texture of its own.
    if (copy.Storage.Levels > 0) {
        glDeleteTextures(1, &copy.Name);
        glGenTextures(1, &copy.Name);
        glBindTexture(GL_TEXTURE_2D, copy.Name);
    }
    Allocate(shape.Width, shape.Height, shape.Levels, shape.Format);
    copy.Storage = shape;
}

void GlTextures::Upload(const Texture& texture, Copy& copy) {
    const int levels = copy.HasMipmaps ? LastMipLevel : 0;
    // Without its largest level, the next is the copy's first.
    const auto uploadFrom = [&](const Picture& picture, std::span<const Picture> mipmaps) {
        const bool skipsFirst = copy.FirstLevel > 0 && !mipmaps.empty();
        const Picture& first = skipsFirst ? mipmaps.front() : picture;
        const std::span<const Picture> smaller = skipsFirst ? mipmaps.subspan(1) : mipmaps;
        Reserve(copy, {first.Width, first.Height, static_cast<int>(smaller.size()) + 1, GL_RGBA8});
        UploadColors(first, smaller);
    };
    if (texture.File().empty() && texture.Format() == TextureFormat::Distance) {
        Reserve(copy, {texture.Width(), texture.Height(), 1, GL_R8});
        if (texture.Pixels().empty())
            return;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        Write(0, texture.Width(), texture.Height(), GL_RED, texture.Pixels().data());
    } else if (texture.File().empty()) {
        if (texture.Pixels().empty()) {
            Reserve(copy, {texture.Width(), texture.Height(), 1, GL_RGBA8});
            return;
        }
        Picture picture{texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()}};
        Premultiply(picture.Pixels);
        uploadFrom(picture, MakeMipmaps(picture, levels));
    } else if (const auto read = _readAhead.find(texture.Id()); read != _readAhead.end()) {
        ReadPage page = std::move(read->second);
        _readAhead.erase(read);
        if (!page.Error.empty())
            throw std::runtime_error(page.Error);
        if (static_cast<int>(page.Mipmaps.size()) != levels)
            page.Mipmaps = MakeMipmaps(page.Pixels, levels);
        uploadFrom(page.Pixels, page.Mipmaps);
    } else {
        const Picture picture = ReadPremultipliedPng(texture.File());
        uploadFrom(picture, MakeMipmaps(picture, levels));
    }
}

void GlTextures::Keep(const Texture& texture, ScaleRange scales) {
    CountInFrame(texture, scales);
    _budget.Use(texture.Id());
}

void GlTextures::Bind(int slot, const Texture& texture) {
    // Bound without being kept, it counts as drawn at any scale.
    if (!_frameScales.contains(texture.Id()))
        CountInFrame(texture, {0, std::numeric_limits<float>::infinity()});
    texture.RunPainter();
    const bool wantsMipmaps = WantsMipmaps(texture);
    const int firstLevel = FirstLevelFor(texture);
    const bool isNew = !_budget.Use(texture.Id());
    if (isNew) {
        const std::size_t bytes = CopyBytes(texture, wantsMipmaps, firstLevel);
        Release(_budget.MakeRoom(bytes));
        _budget.Add(texture.Id(), bytes);
    }
    Copy& copy = _copies[texture.Id()];
    if (isNew) {
        glGenTextures(1, &copy.Name);
        copy.FirstLevel = firstLevel;
    }
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    // A copy that gains its mipmaps, or its largest level, is made again from the pixels as they are now; it keeps
    // what it has gained.
    const bool grows = !isNew && NeedsPixels(texture);
    if (grows) {
        const std::size_t before = CopyBytes(texture, copy.HasMipmaps, copy.FirstLevel);
        copy.HasMipmaps = copy.HasMipmaps || wantsMipmaps;
        copy.FirstLevel = std::min(copy.FirstLevel, firstLevel);
        const std::size_t more = CopyBytes(texture, copy.HasMipmaps, copy.FirstLevel) - before;
        Release(_budget.MakeRoom(more));
        _budget.Grow(texture.Id(), more);
    }
    if (!isNew && !grows && copy.Revision == texture.Revision())
        return;

    copy.Revision = texture.Revision();
    copy.HasMipmaps = copy.HasMipmaps || wantsMipmaps;
    try {
        Upload(texture, copy);
    } catch (const std::runtime_error& error) {
        LogError("{}", error.what());
    }
}

std::vector<TextureUse> GlTextures::FrameUse() const {
    std::vector<TextureUse> use;
    use.reserve(_frameTextures.size());
    for (const Texture* texture : _frameTextures) {
        const auto found = _copies.find(texture->Id());
        const Copy copy = found == _copies.end() ? Copy{} : found->second;
        use.push_back(
            {texture, CopyBytes(*texture, copy.HasMipmaps, copy.FirstLevel), _budget.UploadsOf(texture->Id())});
    }
    return use;
}

void GlTextures::CountInFrame(const Texture& texture, ScaleRange scales) {
    const auto [place, isFirst] = _frameScales.try_emplace(texture.Id(), scales);
    if (isFirst) {
        _frameTextures.push_back(&texture);
        return;
    }
    place->second.Smallest = std::min(place->second.Smallest, scales.Smallest);
    place->second.Largest = std::max(place->second.Largest, scales.Largest);
}

void GlTextures::EndFrame(std::optional<std::uint64_t> releasesUnboundMadeFrom) {
    _readAhead.clear();
    Release(releasesUnboundMadeFrom ? _budget.ReleaseUnbound(*releasesUnboundMadeFrom) : _budget.Trim());
}

void GlTextures::Release(const std::vector<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) {
        const auto found = _copies.find(id);
        glDeleteTextures(1, &found->second.Name);
        _copies.erase(found);
    }
}

} // namespace brackwold
