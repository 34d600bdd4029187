/*
 * Slides the side drawers of a hero page and works out how far the hero must move aside for them.
 * A tap on a grip and the page's own calls both end in SetExpanded, which starts the tween.
 * HeroPositionX reads the drawers' live offsets, so its result follows them while they move.
 */
#include "game/meta/heroes/hero_panel/hero_panel_page_view.h"

#include "engine/scene/node_tweens.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

namespace {

constexpr float SlideSeconds = 0.4f;
constexpr float HeroPositionXModulationFactor = 0.6f;

} // namespace

void HeroSidePanelView::SetExpanded(bool isExpanded) {
    // Asking for the state the drawer is already in leaves a running slide alone.
    if (std::exchange(_isExpanded, isExpanded) == isExpanded)
        return;
    // The sign gives the direction: a drawer 300 wide goes to 300 if it opens to the right, to
    // -300 if to the left, and back to 0 when shut.
    const float goal = isExpanded ? _opensTowards * _drawer->FixedWidth().value() : 0;
    // Ends the earlier slide first, or two tweens would write the same offset.
    _sliding.Kill();
    _sliding = TweenOffset(*_drawer, {goal, 0}, SlideSeconds).SetEase(Ease::OutBack);
    _arrow->SetLocalScale({isExpanded ? -_opensTowards : _opensTowards, 1});
}

float HeroSidePanelView::Slide() const {
    return _drawer->Offset().X;
}

void HeroPanelPageViewWithSidePanelBase::Awake() {
    for (HeroSidePanelView* side : {Left, Right}) {
        side->Grip()
            .OnButtonClicked()
            .Subscribe([this, side] {
                // Both drawers open would cover the hero between them, so one that opens shuts the other.
                side->SetExpanded(!side->IsExpanded());
                if (side->IsExpanded())
                    Other(*side).SetExpanded(false);
            })
            .AddTo(Lifetime());
    }
}

float HeroPanelPageViewWithSidePanelBase::HeroPositionX() const {
    // With the left drawer at 300 and the right at 0, the midpoint is 150 and the hero moves by
    // 90; with only the right one open at -300 it is -90.
    return std::midpoint(Left->Slide(), Right->Slide()) * HeroPositionXModulationFactor;
}

HeroSidePanelView& HeroPanelPageViewWithSidePanelBase::Other(const HeroSidePanelView& side) const {
    return &side == Left ? *Right : *Left;
}

void HeroPanelPageViewWithSidePanelBase::ShowSidePanel(HeroSidePanelView& shown) {
    shown.SetExpanded(true);
    Other(shown).SetExpanded(false);
}

void HeroPanelPageViewWithSidePanelBase::ResetManualSidePanelChanges(bool leftOpen, bool rightOpen) {
    Left->SetExpanded(leftOpen);
    Right->SetExpanded(rightOpen && !leftOpen);
}

} // namespace brackwold
