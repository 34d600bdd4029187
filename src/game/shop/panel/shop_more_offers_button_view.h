#pragma once

#include "engine/scene/component.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// A button under the shop's offers that would lead to more of them. Nothing listens to it, so the shop keeps it
/// hidden: a player never meets a button that does nothing.
class ShopMoreOffersButtonView final : public Component {
public:
    IButton& Button() const { return *_button; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    ReactiveButton* _button = nullptr;

    COMPONENT(ShopMoreOffersButtonView, _button);
};

} // namespace brackwold
