#pragma once

#include "base/inject/inject.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/effect_random.h"
#include "engine/render/sprite_catalog.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace brackwold {

class Camera;
class SceneTree;
class Screen;

/// Knows what the cameras see, and turns the scene tree into a draw list for whoever wants a picture.
class RenderSystem {
public:
    /// Shows the tree as it stands now. The list is valid until the next call.
    const DrawList& BuildFrame();

    /// What the world camera that was enabled last sees; with none, a camera of the default size at the origin.
    Rect WorldView() const;
    Rect CanvasView() const;

    const SpriteCatalog& Sprites() const { return _sprites; }

    /// The next frame's list asks the renderer to release its copies of the textures that it does not draw from, as
    /// a new scene's first frame does once the loading screen has gone.
    void ReleaseOtherTexturesNextFrame() { ReleaseTexturesMadeFromNextFrame(0); }

    /// The number that the next frame's list will have: what first draws from a texture then, and after, has its copy
    /// made from this mark on.
    std::uint64_t NextListNumber() const { return _listsBuilt + 1; }
    /// The next frame's list asks the renderer to release its copies of the textures that it does not draw from, of
    /// those made from the mark on. Of two marks asked for before a frame, the earlier holds.
    void ReleaseTexturesMadeFromNextFrame(std::uint64_t mark) {
        _releasesTexturesMadeFrom = std::min(_releasesTexturesMadeFrom.value_or(mark), mark);
    }

    /// Another generator each time, in the same order in every run.
    EffectRandom NewRandom() { return EffectRandom(static_cast<std::uint32_t>(_seeds.Value() * 0x1p24f)); }

private:
    friend class Camera;

    SceneTree& _tree = Inject();
    Screen& _screen = Inject();
    SpriteCatalog& _sprites = Inject();
    std::vector<const Camera*> _worldCameras;
    EffectRandom _seeds{0};
    DrawQueue _queue;
    DrawList _list;
    std::uint64_t _listsBuilt = 0;
    std::optional<std::uint64_t> _releasesTexturesMadeFrom;
};

} // namespace brackwold
