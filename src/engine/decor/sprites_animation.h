#pragma once

#include "engine/decor/sprite_cycle.h"
#include "engine/scene/component.h"

namespace brackwold {

class Image;
class SpriteRenderer;

/// Loops a world sprite through frames: `<SpriteRenderer with="SpritesAnimation" sprites="a b c" duration="0.6"/>`.
class SpritesAnimation final : public Component {
public:
    /// Shows the first frame at once, and goes on from wherever the old cycle stood.
    void SetAnimation(std::vector<SpriteRef> sprites);
    void SetScale(float scale);
    /// Enables or disables the renderer together with this component.
    void SetPlaying(bool playing);

private:
    COMPONENT(SpritesAnimation, _spriteRenderer, _duration, _sprites);

    void Awake() override { SetAnimation(_sprites); }
    void Update() override;

    SpriteRenderer* _spriteRenderer = nullptr;
    float _duration = 1;
    std::vector<SpriteRef> _sprites;
    SpriteCycle _cycle;
};

/// The same for an image, which takes the natural size of each frame.
class UISpritesAnimation final : public Component {
public:
    void SetAnimation(std::vector<SpriteRef> sprites);

private:
    COMPONENT(UISpritesAnimation, _image, _duration, _sprites);

    void Awake() override { SetAnimation(_sprites); }
    void Update() override;
    void Show(const SpriteRef& frame);

    Image* _image = nullptr;
    float _duration = 1;
    std::vector<SpriteRef> _sprites;
    SpriteCycle _cycle;
};

} // namespace brackwold
