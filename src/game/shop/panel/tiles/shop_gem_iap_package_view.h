#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// A pile of gems for real money, with a line for the bonus of the first purchase.
class ShopGemIapPackageView final : public Component {
public:
    void CoinAmount(const std::string& text) { _coinAmount->SetText(text); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void Visible(bool visible) { SetActive(visible); }
    void FirstPurchaseBonus(const std::string& text) { _bonusText->SetText(text); }
    void ShowFirstPurchaseBonus(bool show) { _bonusTextRoot->SetActive(show); }

private:
    Label* _coinAmount = nullptr;
    Label* _bonusText = nullptr;
    Node* _bonusTextRoot = nullptr;
    ReactiveButton* _buyButton = nullptr;

    COMPONENT(ShopGemIapPackageView, _coinAmount, _bonusText, _bonusTextRoot, _buyButton);
};

} // namespace brackwold
