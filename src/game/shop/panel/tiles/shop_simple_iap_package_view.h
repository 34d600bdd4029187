#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// A real-money offer with a name and the store's price on its button.
class ShopSimpleIapPackageView : public Component {
public:
    void Name(const std::string& name) { _name->SetText(name); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void Visible(bool visible) { SetActive(visible); }

private:
    Label* _name = nullptr;
    ReactiveButton* _buyButton = nullptr;

    COMPONENT(ShopSimpleIapPackageView, _name, _buyButton);
};

} // namespace brackwold
