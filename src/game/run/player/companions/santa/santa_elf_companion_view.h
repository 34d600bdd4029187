#pragma once

#include "engine/render/world_bar.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/run/player/companions/hero_companion_view.h"

namespace brackwold {

/// One of Santa's elves.
class SantaElfCompanionView final : public HeroCompanionView {
public:
    EnemyTriggerView* MeleeEnemyTrigger = nullptr;
    /// Shows the time that it has left.
    WorldBar* HealthSlider = nullptr;

    COMPONENT(SantaElfCompanionView, MeleeEnemyTrigger, HealthSlider);
};

} // namespace brackwold
