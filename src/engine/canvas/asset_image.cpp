/*
 * Swaps an image's sprite and tells subscribers: the unload event goes first, then the load event
 * if there is a sprite to show.
 */
#include "engine/canvas/asset_image.h"

namespace brackwold {

void AssetImage::SetSpriteReference(const SpriteRef& reference) {
    // An empty reference passes this test even when nothing is shown, so it sends the unload event
    // every time.
    if (reference && IsSameAssetReference(reference))
        return;
    _onSpriteUnloaded.OnNext();
    SetSprite(reference);
    if (const Sprite* sprite = GetSprite())
        _onSpriteLoaded.OnNext(sprite);
}

void AssetImage::SubscribeOnSpriteLoad(std::function<void(const Sprite*)> onLoaded, std::function<void()> onUnloaded,
                                       IDisposer& owner) {
    _onSpriteLoaded.Subscribe(std::move(onLoaded)).AddTo(owner);
    _onSpriteUnloaded.Subscribe(std::move(onUnloaded)).AddTo(owner);
}

template const ComponentType& ComponentTypeOf<AssetImage>();

} // namespace brackwold
