#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class IRandom;
class WorldLabel;

/// The yellow of the texts and the bar that announce what the hero does.
inline constexpr Color HeroAnnouncementColor = Color::FromRgb(0xffeb04);

/// A pooled call-out that rises from the hero: `pool.Spawn(&hero.GroupHub()).Show(text, pool);`
class PlayerFloatingTextView final : public Component {
public:
    /// The view returns itself to the pool once it has faded.
    void Show(const std::string& text, IViewPool<PlayerFloatingTextView>& pool) {
        Show(text, HeroAnnouncementColor, pool);
    }
    void Show(const std::string& text, Color color, IViewPool<PlayerFloatingTextView>& pool);

private:
    IRandom& _random = Inject();
    WorldLabel* _text = nullptr;
    float _duration = 1;
    float _yMin = 0;
    float _yMax = 1;

    COMPONENT(PlayerFloatingTextView, _text, _duration, _yMin, _yMax);
};

} // namespace brackwold
