/*
 * Shows the frames that a SpriteCycle finds due, on a world sprite or on an image. Three frames
 * over 0.6 seconds are due 0.2 seconds apart.
 */
#include "engine/decor/sprites_animation.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace brackwold {

void SpritesAnimation::SetAnimation(std::vector<SpriteRef> sprites) {
    _sprites = std::move(sprites);
    // An empty list leaves the last sprite showing, and Advance then returns null until there are
    // frames again.
    if (!_sprites.empty())
        _spriteRenderer->SetSprite(_sprites.front());
}

void SpritesAnimation::SetScale(float scale) {
    _spriteRenderer->SetLocalScale(scale);
}

void SpritesAnimation::SetPlaying(bool playing) {
    _spriteRenderer->SetEnabled(playing);
    SetEnabled(playing);
}

void SpritesAnimation::Update() {
    if (const SpriteRef* frame = _cycle.Advance(DeltaTime(), _sprites, _duration))
        _spriteRenderer->SetSprite(*frame);
}

void UISpritesAnimation::SetAnimation(std::vector<SpriteRef> sprites) {
    _sprites = std::move(sprites);
    if (!_sprites.empty())
        Show(_sprites.front());
}

void UISpritesAnimation::Update() {
    if (const SpriteRef* frame = _cycle.Advance(DeltaTime(), _sprites, _duration))
        Show(*frame);
}

void UISpritesAnimation::Show(const SpriteRef& frame) {
    _image->SetSprite(frame);
    // Must follow SetSprite, so that the size is taken from the new frame.
    _image->SetNativeSize();
}

} // namespace brackwold
