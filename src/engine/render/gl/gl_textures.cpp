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

/// A new screen's pages are read several at once, up to so many bytes of pixels in a frame.
constexpr std::size_t ReadAheadBytes = std::size_t{64} << 20;
/// As many as a phone has large cores.
constexpr unsigned MostReadingThreads = 4;

void UploadColors(const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels.data());
}

void UploadDistances(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
}

void SetUpCopy() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

/// Into the bound copy, with the smaller levels given.
void UploadColors(const Picture& picture, std::span<const Picture> mipmaps) {
    UploadColors(picture);
    for (std::size_t level = 0; level < mipmaps.size(); ++level) {
        const Picture& smaller = mipmaps[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, smaller.Width, smaller.Height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.Pixels.data());
    }
    if (mipmaps.empty())
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mipmaps.size()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

bool CanHaveMipmaps(const Texture& texture) {
    return texture.Format() != TextureFormat::Distance;
}

} // namespace

std::size_t CopyBytes(const Texture& texture, bool hasMipmaps) {
    return texture.Format() == TextureFormat::Distance
               ? TextureBytes(texture.Width(), texture.Height(), 1, 0)
               : TextureBytes(texture.Width(), texture.Height(), 4, hasMipmaps ? LastMipLevel : 0);
}

GlTextures::GlTextures(std::size_t budgetBytes) : _budget(budgetBytes) {}

GlTextures::~GlTextures() {
    for (const auto& [id, copy] : _copies)
        glDeleteTextures(1, &copy.Name);
}

void GlTextures::BeginFrame() {
    _budget.BeginFrame();
    _frameTextures.clear();
    _smallestScales.clear();
}

void GlTextures::ReadAhead() {
    std::vector<PageToRead> files;
    std::vector<std::uint32_t> ids;
    std::size_t bytes = 0;
    for (const Texture* texture : _frameTextures) {
        const std::size_t pixels = CopyBytes(*texture, false);
        if (texture->File().empty() || _copies.contains(texture->Id()) || bytes + pixels > ReadAheadBytes)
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

bool GlTextures::WantsMipmaps(const Texture& texture) const {
    return CanHaveMipmaps(texture) && _smallestScales.at(texture.Id()) < SmallestScaleWithoutMipmaps;
}

void GlTextures::Upload(const Texture& texture, bool withMipmaps) {
    SetUpCopy();
    const int levels = withMipmaps ? LastMipLevel : 0;
    if (texture.File().empty() && texture.Format() == TextureFormat::Distance) {
        UploadDistances(texture);
    } else if (texture.File().empty()) {
        Picture picture{texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()}};
        Premultiply(picture.Pixels);
        UploadColors(picture, MakeMipmaps(picture, levels));
    } else if (const auto read = _readAhead.find(texture.Id()); read != _readAhead.end()) {
        ReadPage page = std::move(read->second);
        _readAhead.erase(read);
        if (!page.Error.empty())
            throw std::runtime_error(page.Error);
        if (static_cast<int>(page.Mipmaps.size()) != levels)
            page.Mipmaps = MakeMipmaps(page.Pixels, levels);
        UploadColors(page.Pixels, page.Mipmaps);
    } else {
        const Picture picture = ReadPremultipliedPng(texture.File());
        UploadColors(picture, MakeMipmaps(picture, levels));
    }
}

void GlTextures::Keep(const Texture& texture, float scale) {
    CountInFrame(texture, scale);
    _budget.Use(texture.Id());
}

void GlTextures::Bind(int slot, const Texture& texture) {
    CountInFrame(texture, std::numeric_limits<float>::infinity());
    texture.RunPainter();
    const bool wantsMipmaps = WantsMipmaps(texture);
    const bool isNew = !_budget.Use(texture.Id());
    if (isNew) {
        const std::size_t bytes = CopyBytes(texture, wantsMipmaps);
        Release(_budget.MakeRoom(bytes));
        _budget.Add(texture.Id(), bytes);
    }
    Copy& copy = _copies[texture.Id()];
    if (isNew)
        glGenTextures(1, &copy.Name);
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    // A copy that gains its mipmaps is made again, from the pixels as they are now.
    const bool gainsMipmaps = !isNew && wantsMipmaps && !copy.HasMipmaps;
    if (gainsMipmaps) {
        const std::size_t more = CopyBytes(texture, true) - CopyBytes(texture, false);
        Release(_budget.MakeRoom(more));
        _budget.Grow(texture.Id(), more);
    }
    if (!isNew && !gainsMipmaps && copy.Revision == texture.Revision())
        return;

    copy.Revision = texture.Revision();
    copy.HasMipmaps = copy.HasMipmaps || wantsMipmaps;
    try {
        Upload(texture, copy.HasMipmaps);
    } catch (const std::runtime_error& error) {
        LogError("{}", error.what());
    }
}

std::vector<TextureUse> GlTextures::FrameUse() const {
    std::vector<TextureUse> use;
    use.reserve(_frameTextures.size());
    for (const Texture* texture : _frameTextures) {
        const auto copy = _copies.find(texture->Id());
        const bool hasMipmaps = copy != _copies.end() && copy->second.HasMipmaps;
        use.push_back({texture, CopyBytes(*texture, hasMipmaps), _budget.UploadsOf(texture->Id())});
    }
    return use;
}

void GlTextures::CountInFrame(const Texture& texture, float scale) {
    const auto [place, isFirst] = _smallestScales.try_emplace(texture.Id(), scale);
    if (isFirst)
        _frameTextures.push_back(&texture);
    else
        place->second = std::min(place->second, scale);
}

void GlTextures::EndFrame(bool releasesUnbound) {
    _readAhead.clear();
    Release(releasesUnbound ? _budget.ReleaseUnbound() : _budget.Trim());
}

void GlTextures::Release(const std::vector<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) {
        const auto found = _copies.find(id);
        glDeleteTextures(1, &found->second.Name);
        _copies.erase(found);
    }
}

} // namespace brackwold
