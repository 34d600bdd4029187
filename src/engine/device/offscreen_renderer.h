#pragma once

#include "engine/render/gl/gl_textures.h"
#include "engine/render/picture.h"

namespace brackwold {

class DrawList;

/// Paints a draw list with no window and no display. The graphics driver is started by the first call, so a process
/// that takes no pictures never loads it. Not for a process that has a Window.
Picture RenderOffscreen(const DrawList& list, int width, int height);

/// What the pictures so far have held of textures, as a window's renderer would have.
const TextureStats& OffscreenTextures();

/// What the last picture drew from.
std::vector<TextureUse> OffscreenFrameTextures();

} // namespace brackwold
