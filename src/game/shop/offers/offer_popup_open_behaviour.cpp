/*
 * Sets a popup's outside tap and close button for the way it was opened, then lets a timer bound
 * to `lifetime` give back the control that was withheld. Each case writes both controls, so a view
 * that is opened again does not keep the state of its last opening.
 */
#include "game/shop/offers/offer_popup_open_behaviour.h"

#include "base/lifetime/disposer.h"
#include "base/reactive/frame_streams.h"
#include "game/ui/panels/panel_view.h"

#include <stdexcept>

namespace brackwold {

void ApplyOpenBehaviour(PanelView& view, OfferPopupOpenBehaviour behaviour, IDisposer& lifetime) {
    ReactiveButton* outside = view.RaycastBlockerCloseButton();
    const auto setOutside = [outside](bool interactable) {
        if (outside)
            outside->SetInteractable(interactable);
    };
    const auto guard = [] {
        return Timer(static_cast<float>(DisableRaycastBlockerButtonDuration), TimeType::Unscaled);
    };
    switch (behaviour) {
    case OfferPopupOpenBehaviour::Default:
        setOutside(true);
        view.SetCloseButtonVisible(true);
        return;
    case OfferPopupOpenBehaviour::Interstitial:
        setOutside(false);
        view.SetCloseButtonVisible(true);
        // The callbacks hold the button and the view without owning them, so `lifetime` must end
        // before the view does.
        guard().Subscribe([setOutside] { setOutside(true); }).AddTo(lifetime);
        return;
    case OfferPopupOpenBehaviour::Unlocked:
        setOutside(false);
        view.SetCloseButtonVisible(false);
        guard().Subscribe([&view] { view.SetCloseButtonVisible(true); }).AddTo(lifetime);
        return;
    }
    throw std::out_of_range("openBehaviour");
}

} // namespace brackwold
