#pragma once

#include "base/reactive/subject.h"
#include "engine/canvas/image.h"

namespace brackwold {

/// An image whose picture comes from data and is watched by others. Sprites are ready as soon as they are named, so
/// there is no loading state to show.
class AssetImage : public Image {
public:
    /// Does nothing for the reference that it shows already.
    void SetSpriteReference(const SpriteRef& reference);
    bool IsSameAssetReference(const SpriteRef& reference) const { return SpriteName() == reference; }
    /// Shows nothing.
    void ReleaseHandle() { SetSpriteReference({}); }

    /// Reports each change that `SetSpriteReference` makes, until the owner ends.
    void SubscribeOnSpriteLoad(std::function<void(const Sprite*)> onLoaded, std::function<void()> onUnloaded,
                               IDisposer& owner);

private:
    COMPONENT(AssetImage);

    Subject<const Sprite*> _onSpriteLoaded;
    Subject<Unit> _onSpriteUnloaded;
};

extern template const ComponentType& ComponentTypeOf<AssetImage>();

} // namespace brackwold
