#pragma once

#include "base/math/color.h"
#include "base/math/rect.h"
#include "base/records/record.h"
#include "engine/scene/template_ref.h"
#include "game/run/hud/camera/screen_edge_type.h"

#include <limits>
#include <vector>

namespace brackwold {

NAMED_ENUM(LevelOrientationType, Default, Vertical);

/// The ground of a level, and the sides from which enemies may enter it.
struct LevelBackgroundConfig {
    /// Slices of the endless floor, all of the first one's size.
    std::vector<TemplateRef> BgVariants;
    bool OnlySingleRoom = false;
    TemplateRef BossRoomTemplate;
    Color VignetteColor{0, 0, 0, 0};
    std::vector<ScreenEdgeType> AllowedSpawnDirections{ScreenEdgeType::Top, ScreenEdgeType::Right,
                                                       ScreenEdgeType::Bottom, ScreenEdgeType::Left};
    Rect SpawnBounds{Vec2::Uniform(-std::numeric_limits<float>::infinity()),
                     Vec2::Uniform(std::numeric_limits<float>::infinity())};
    RECORD(LevelBackgroundConfig, BgVariants, OnlySingleRoom, Required(BossRoomTemplate), VignetteColor,
           AllowedSpawnDirections, SpawnBounds);

    LevelOrientationType GetOrientationType() const;
};

} // namespace brackwold
