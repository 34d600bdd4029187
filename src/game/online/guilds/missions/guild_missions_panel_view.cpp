/*
 * Dims or highlights the track's markers and shows one of three detail layouts by the screen's
 * shape. Texts and the icon go to all three layouts, so a change of shape finds the new one
 * already filled; Awake must have gathered them first.
 */
#include "game/online/guilds/missions/guild_missions_panel_view.h"

#include "engine/input/screen_utility.h"

namespace brackwold {

namespace {

constexpr float ActiveScale = 1.2f;
constexpr float DimmedShare = 0.5f;

} // namespace

void GuildMissionProgressRewardView::SetIsActive(bool active) {
    _pointer->SetActive(active);
    _rewardTransform->GetNode().SetLocalScale(active ? ActiveScale : 1.0f);
    // The colours are taken once, before the first dimming. Otherwise a second inactive call would
    // dim 0.8 to 0.4 and then to 0.2.
    if (_originalColors.empty())
        for (const Widget* graphic : _graphics)
            _originalColors.push_back(graphic->GetColor());
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        const Color original = _originalColors[i];
        _graphics[i]->SetColor(
            active ? original
                   : Color{original.R * DimmedShare, original.G * DimmedShare, original.B * DimmedShare, original.A});
    }
}

void GuildMissionsPanelView::Awake() {
    PanelView::Awake();
    _detailsViews = {_layout1, _layout2, _layout3};
}

// With limits of 0.52 and 0.416, a ratio of 0.40 gives layout 3, 0.45 gives 2 and 0.60 gives 1. A
// ratio equal to a limit falls to the outer layout, 3 or 1.
int GuildMissionsPanelView::LayoutForAspectRatio(float ratio, float minimum, float minimum2) {
    if (ratio <= minimum2)
        return 3;
    return ratio >= minimum ? 1 : 2;
}

void GuildMissionsPanelView::Update() {
    const int layout =
        LayoutForAspectRatio(AspectRatioUtility::AspectRatio(_screen), _minimumAspectRatio, _minimumAspectRatio2);
    for (int index = 0; index < 3; ++index)
        _detailsViews[static_cast<std::size_t>(index)]->SetActive(index + 1 == layout);
}

void GuildMissionsPanelView::SetBlessingsText(const std::string& text) {
    for (GuildMissionDetailsView* details : _detailsViews)
        details->SetBlessingsText(text);
}

void GuildMissionsPanelView::SetCursesText(const std::string& text) {
    for (GuildMissionDetailsView* details : _detailsViews)
        details->SetCursesText(text);
}

void GuildMissionsPanelView::SetAreaIcon(const SpriteRef& sprite) {
    for (GuildMissionDetailsView* details : _detailsViews)
        details->SetAreaIcon(sprite);
}

} // namespace brackwold
