#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"

#include <vector>

namespace brackwold {

/// The room of every boss event, with the banners of the faction whose heroes the event wants.
class BossEventSingleRoomBackgroundView final : public SingleRoomBackgroundView {
public:
    void SetFactionSprite(const SpriteRef& sprite) {
        for (SpriteRenderer* banner : _bannerSpriteRenderer)
            banner->SetSprite(sprite);
    }

    COMPONENT(BossEventSingleRoomBackgroundView, _bannerSpriteRenderer);

private:
    std::vector<SpriteRenderer*> _bannerSpriteRenderer;
};

} // namespace brackwold
