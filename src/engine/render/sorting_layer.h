#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// From back to front. The world camera sees the layers up to `WorldUi`; the last three are in canvas space.
NAMED_ENUM(SortingLayer, Background, Shadow, Default, Effects, WorldUi, Hud, Panels, Overlay);

constexpr bool IsInCanvasSpace(SortingLayer layer) {
    return layer >= SortingLayer::Hud;
}

} // namespace brackwold
