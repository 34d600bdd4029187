#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/vec2.h"
#include "base/records/record.h"
#include "base/tween/tween.h"

#include <string>

namespace brackwold {

class Widget;

/// Sliding panels enter from the left and leave to the right.
NAMED_ENUM(PanelAnimationType, SlideHorizontal, PunchScale);

/// How a panel comes and goes. Durations are unscaled seconds, and the scales are those of the hidden panel.
struct PanelConfig {
    PanelAnimationType AnimationType = PanelAnimationType::PunchScale;
    float AnimateInDuration = 0.25f;
    Ease AnimateInEase = Ease::OutBack;
    float AnimateInScale = 1;
    float AnimateOutDuration = 0.15f;
    Ease AnimateOutEase = Ease::InQuad;
    float AnimateOutScale = 1;
    bool Fades = true;

    Tween CreateShowAnimation(Widget& rect, float xOffsetPosition) const;
    Tween CreateHideAnimation(Widget& rect, float xOffsetPosition) const;

    RECORD(PanelConfig, AnimationType, AnimateInDuration, AnimateInEase, AnimateInScale, AnimateOutDuration,
           AnimateOutEase, AnimateOutScale, Fades);
};

using PanelConfigs = OrderedDictionary<std::string, PanelConfig>;

} // namespace brackwold
