#pragma once

#include "base/math/vec2.h"
#include "base/records/record.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

/// What the tuning of every companion says; a weapon's settings derive their companion's record from it.
struct CompanionData {
    TemplateRef Template;
    /// From the hero.
    Vec2 SpawnOffset;
    float EnemySenseRadius = 0;
    RECORD(CompanionData, Required(Template), SpawnOffset, EnemySenseRadius);
};

} // namespace brackwold
