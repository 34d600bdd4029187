/*
 * Gives an ad card its handles on the picture, texts, progress bar and countdown, as plain fields
 * that COMPONENT lists again.
 */
#pragma once

#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class AdCardView final : public PanelView {
public:
    Image* Picture = nullptr;
    Label* Headline = nullptr;
    Label* Body = nullptr;
    ProgressBar* Progress = nullptr;
    Label* Countdown = nullptr;
    Label* Warning = nullptr;

    COMPONENT(AdCardView, Picture, Headline, Body, Progress, Countdown, Warning);
};

} // namespace brackwold
