#pragma once

#include "engine/scene/template_ref.h"
#include "game/shop/offers/bubbles/bubble_details.h"
#include "game/shop/offers/bubbles/i_more_bubbles_panel.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <string>
#include <vector>

namespace brackwold {

class BubbleView;
class IBubbleHelper;

/// The bubbles that a row of the main screen has no room for, side by side.
class MoreBubblesPanelView final : public PanelView {
public:
    /// A bubble as it stands in its row, with its name under it when it has one.
    BubbleView& AddBubble(const std::string& name);
    void ClearBubbles();

private:
    TemplateRef _bubbleView;
    Node* _bubbles = nullptr;

    COMPONENT(MoreBubblesPanelView, _bubbleView, _bubbles);
};

/// Opens on the bubbles that it is given, each as it would stand in its row: a tap on one does what it does there.
class MoreBubblesPanelPresenter final : public PanelPresenter<MoreBubblesPanelView>, public IMoreBubblesPanel {
public:
    void Show(std::vector<BubbleDetails> details) override;
    void Refresh(const std::vector<BubbleDetails>& details) override;

private:
    void Fill();

    IBubbleHelper& _helper = Inject();
    std::vector<BubbleDetails> _details;
    TransientDisposer _shown{Lifetime()};
};

} // namespace brackwold
