/*
 * Shows the left-over bubbles in a panel and keeps them up to date while it is open. Show and
 * Refresh both replace the stored list, and Fill rebuilds the views from it.
 */
#include "game/shop/offers/bubbles/more_bubbles_panel.h"

#include "engine/text/label.h"
#include "game/shop/offers/bubbles/i_bubble_helper.h"
#include "game/ui/widgets/offer_bubble_view.h"

namespace brackwold {

BubbleView& MoreBubblesPanelView::AddBubble(const std::string& name) {
    Node& shown = _bubbles->Instantiate(_bubbleView);
    Node& label = *shown.Find("name");
    label.Require<Label>().SetText(name);
    label.SetActive(!name.empty());
    return shown.Find("bubble")->Require<BubbleView>();
}

void MoreBubblesPanelView::ClearBubbles() {
    _bubbles->DestroyChildren();
}

void MoreBubblesPanelPresenter::Show(std::vector<BubbleDetails> details) {
    _details = std::move(details);
    Fill();
    Open();
}

void MoreBubblesPanelPresenter::Refresh(const std::vector<BubbleDetails>& details) {
    // A closed panel needs no list, as Show brings its own.
    if (!IsOpen())
        return;
    _details = details;
    if (_details.empty())
        Close();
    else
        Fill();
}

void MoreBubblesPanelPresenter::Fill() {
    // The old subscriptions end before the views that they write to are destroyed.
    _shown.Clear();
    MoreBubblesPanelView& view = View();
    view.ClearBubbles();
    for (const BubbleDetails& details : _details)
        _helper.SetupBubble(details, view.AddBubble(details.Name), _shown);
}

} // namespace brackwold
