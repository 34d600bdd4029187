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
    /// The palette in art/areas/palettes.svg that the slices and the room are shown in.
    std::string Theme;
    /// Slices of the endless floor, all of the first one's size.
    std::vector<TemplateRef> BgVariants{"grounds/shared/a", "grounds/shared/b", "grounds/shared/c", "grounds/shared/d"};
    bool OnlySingleRoom = false;
    TemplateRef BossRoomTemplate = "grounds/shared/room";
    Color VignetteColor{0, 0, 0, 0};
    std::vector<ScreenEdgeType> AllowedSpawnDirections{ScreenEdgeType::Top, ScreenEdgeType::Right,
                                                       ScreenEdgeType::Bottom, ScreenEdgeType::Left};
    Rect SpawnBounds{Vec2::Uniform(-std::numeric_limits<float>::infinity()),
                     Vec2::Uniform(std::numeric_limits<float>::infinity())};
    RECORD(LevelBackgroundConfig, Required(Theme), BgVariants, OnlySingleRoom, BossRoomTemplate, VignetteColor,
           AllowedSpawnDirections, SpawnBounds);

    LevelOrientationType GetOrientationType() const;
};

} // namespace brackwold
