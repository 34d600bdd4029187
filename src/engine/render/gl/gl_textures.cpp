#include "engine/render/gl/gl_textures.h"

#include "base/log/log.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace brackwold {

namespace {

/// In smaller copies the sprites of a page would run into each other.
constexpr int LastMipLevel = 3;

void UploadColors(Picture picture) {
    std::vector<std::uint8_t>& pixels = picture.Pixels;
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = (pixels[channel] * pixels[pixel + 3] + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadDistances(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Upload(const Texture& texture) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!texture.File().empty())
        UploadColors(Picture::LoadPng(texture.File()));
    else if (texture.Format() == TextureFormat::Distance)
        UploadDistances(texture);
    else
        UploadColors({texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()}});
}

} // namespace

std::size_t CopyBytes(const Texture& texture) {
    return texture.Format() == TextureFormat::Distance
               ? TextureBytes(texture.Width(), texture.Height(), 1, 0)
               : TextureBytes(texture.Width(), texture.Height(), 4, LastMipLevel);
}

GlTextures::GlTextures(std::size_t budgetBytes) : _budget(budgetBytes) {}

GlTextures::~GlTextures() {
    for (const auto& [id, copy] : _copies)
        glDeleteTextures(1, &copy.Name);
}

void GlTextures::BeginFrame() {
    _budget.BeginFrame();
    _frameTextures.clear();
    _frameIds.clear();
}

void GlTextures::Keep(const Texture& texture) {
    CountInFrame(texture);
    _budget.Use(texture.Id());
}

void GlTextures::Bind(int slot, const Texture& texture) {
    CountInFrame(texture);
    texture.RunPainter();
    const bool isNew = !_budget.Use(texture.Id());
    if (isNew) {
        const std::size_t bytes = CopyBytes(texture);
        Release(_budget.MakeRoom(bytes));
        _budget.Add(texture.Id(), bytes);
    }
    Copy& copy = _copies[texture.Id()];
    if (isNew)
        glGenTextures(1, &copy.Name);
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (!isNew && copy.Revision == texture.Revision())
        return;

    copy.Revision = texture.Revision();
    try {
        Upload(texture);
    } catch (const std::runtime_error& error) {
        LogError("{}", error.what());
    }
}

std::vector<TextureUse> GlTextures::FrameUse() const {
    std::vector<TextureUse> use;
    use.reserve(_frameTextures.size());
    for (const Texture* texture : _frameTextures)
        use.push_back({texture, CopyBytes(*texture), _budget.UploadsOf(texture->Id())});
    return use;
}

void GlTextures::CountInFrame(const Texture& texture) {
    if (_frameIds.insert(texture.Id()).second)
        _frameTextures.push_back(&texture);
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
