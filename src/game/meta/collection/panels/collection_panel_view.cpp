/*
 * Switches the collection screen between its two tabs and pads incomplete tile rows, keeping the
 * spawned fillers so their text can be changed together later.
 */
#include "game/meta/collection/panels/collection_panel_view.h"

namespace brackwold {

void CollectionPanelView::BestiaryActive(bool active) {
    _bestiaryButtonGlow->SetActive(active);
    _bestiaryRoot->SetActive(active);
    _armoryButtonGlow->SetActive(!active);
    _armoryRoot->SetActive(!active);
}

void CollectionPanelView::AddComingSoonSlot(int slots, Node& parent, IViewPool<CollectionComingSoonView>& pool) {
    // With four tiles a row, only one to three places can be left over: six tiles leave two.
    if (slots < 1 || slots >= 4)
        return;
    CollectionComingSoonView& filler = pool.Spawn(&parent);
    filler.SetActiveSlots(slots);
    filler.SetComingSoonText(false);
    filler.Visible(true);
    _collectionComingSoonViews.push_back(&filler);
}

void CollectionPanelView::ComingSoon(bool isComingSoon) {
    for (CollectionComingSoonView* filler : _collectionComingSoonViews)
        filler->SetComingSoonText(isComingSoon);
}

} // namespace brackwold
