#pragma once

#include "engine/text/label.h"
#include "game/run/hud/power_ups_strip/power_ups_in_use_view.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// The panel in which a level-up is spent.
class PowerUpSelectionPanelView final : public PanelView {
public:
    Label* Title = nullptr;
    Label* Amount = nullptr;
    Node* OptionsParent = nullptr;
    Node* TutorialBubble = nullptr;
    PowerUpsInUseView* Strip = nullptr;
    Node* ReshuffleGroup = nullptr;
    ReactiveButton* ReshuffleButtonNormal = nullptr;
    AdReactiveButton* ReshuffleButtonAd = nullptr;
    ReactiveButton* ModifiersButton = nullptr;
    ReactiveButton* NoAdsOfferBubble = nullptr;

    /// The place of this level-up in its batch. A batch of one shows none.
    void SetAmount(int current, int total);
    void SetHard(bool isHard);

private:
    Image* _bgPanel = nullptr;
    Image* _imageHeader = nullptr;
    Node* _hardIcon = nullptr;

    COMPONENT(PowerUpSelectionPanelView, Title, Amount, OptionsParent, TutorialBubble, Strip, ReshuffleGroup,
              ReshuffleButtonNormal, ReshuffleButtonAd, ModifiersButton, NoAdsOfferBubble, _bgPanel, _imageHeader,
              _hardIcon);
};

} // namespace brackwold
