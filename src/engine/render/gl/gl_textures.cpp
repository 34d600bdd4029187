#include "engine/render/gl/gl_textures.h"

#include "base/log/log.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <limits>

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

void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = (pixels[channel] * pixels[pixel + 3] + 127) / 255;
    }
}

void UploadColors(Picture picture) {
    Premultiply(picture.Pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels.data());
}

void UploadDistances(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
}

void Upload(const Texture& texture) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (!texture.File().empty())
        UploadColors(Picture::LoadPng(texture.File()));
    else if (texture.Format() == TextureFormat::Distance)
        UploadDistances(texture);
    else
        UploadColors({texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()}});
}

/// Makes the smaller levels of the bound texture from its largest.
void MakeMipmaps() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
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

void GlTextures::Keep(const Texture& texture, float scale) {
    CountInFrame(texture, scale);
    _budget.Use(texture.Id());
}

void GlTextures::Bind(int slot, const Texture& texture) {
    CountInFrame(texture, std::numeric_limits<float>::infinity());
    texture.RunPainter();
    const bool wantsMipmaps = CanHaveMipmaps(texture) && _smallestScales.at(texture.Id()) < SmallestScaleWithoutMipmaps;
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
    if (!isNew && !copy.HasMipmaps && wantsMipmaps) {
        const std::size_t more = CopyBytes(texture, true) - CopyBytes(texture, false);
        Release(_budget.MakeRoom(more));
        _budget.Grow(texture.Id(), more);
    }
    const bool isCurrent = !isNew && copy.Revision == texture.Revision();
    const bool makesMipmaps = wantsMipmaps && (!copy.HasMipmaps || !isCurrent);
    copy.HasMipmaps = copy.HasMipmaps || wantsMipmaps;
    if (!isCurrent) {
        copy.Revision = texture.Revision();
        try {
            Upload(texture);
        } catch (const std::runtime_error& error) {
            LogError("{}", error.what());
            return;
        }
    }
    // A copy made again has its smaller levels made again from the new pixels.
    if (makesMipmaps || (!isCurrent && copy.HasMipmaps))
        MakeMipmaps();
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
