/*
 * Poses one rig as either a hero or an enemy. Both go through Show, which hides the rig and stops
 * there when the figure is empty.
 */
#include "game/meta/heroes/views/ui_preview_skeletal_view.h"

#include "engine/animation/rig.h"

namespace brackwold {

void UIPreviewSkeletalView::SetSkeletonData(const SkeletalHeroData& hero) {
    // The figure has to be set first, because the slots below are looked up on the rig. Names it
    // lacks are passed over.
    Show(hero.DefaultSkinName, hero.IsMirrored, hero.IdleAnim, hero.UiOffset);
    for (const std::string& slot : hero.EvoSlots) {
        if (hero.EvolutionIsSlots && _rig->HasSlot(slot))
            _rig->SetSlotColor(slot, Color().WithAlpha(0));
    }
}

void UIPreviewSkeletalView::SetSkeletonEnemyData(const FigureRef& figure, bool isMirrored,
                                                 std::string_view animationName) {
    Show(figure, isMirrored, animationName, {});
}

void UIPreviewSkeletalView::Show(const FigureRef& figure, bool isMirrored, std::string_view clip,
                                 const OffsetMapping& placement) {
    _rig->SetFigure(figure);
    // Set on every call, so that a rig hidden by an empty figure returns with the next real one.
    _rig->SetActive(static_cast<bool>(figure));
    if (!figure)
        return;
    _rig->SetFlipX(isMirrored);
    _rig->Play(clip, true);
    _rig->SetLocalPosition(placement.Offset);
    _rig->SetLocalScale(placement.Scale);
}

} // namespace brackwold
