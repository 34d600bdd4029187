#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/ui/controls/ad_reactive_button.h"

namespace brackwold {

NAMED_ENUM(ShopAdAndCurrencyPackageMode, Ad, Currency);

/// A chest's tile in the shop: its name and contents, how the next one is paid, the keys held, the time to the next
/// free one, the pity line and the lesson's marker. It has no rules; its presenter sets every part.
class ShopAdAndCurrencyPackageView final : public Component {
public:
    IAdButton& AdButton() const { return *_adButton; }
    AdReactiveButton& AdReactive() const { return *_adButton; }
    ReactiveButton& CurrencyButton() const { return *_currencyButton; }
    const SpriteRef& Icon() const { return _icon->SpriteName(); }

    void TimerVisible(bool visible) { _timer->SetActive(visible); }
    void KeyStashVisible(bool visible) { _keyStash->SetActive(visible); }
    void NotificationVisible(bool visible) { _notification->SetActive(visible); }
    void TutorialVisible(bool visible) { _tutorial->SetActive(visible); }
    void PityEnabled(bool enabled) { _pity->SetActive(enabled); }
    void TimeLeft(const std::string& text) { _timeLeft->SetText(text); }
    void TittleText(const std::string& text) { _title->SetText(text); }
    // A chest that lists no contents closes the subtitle's space rather than leaving a blank band over its picture.
    void SubTittleText(const std::string& text) {
        _subtitle->SetText(text);
        _subtitle->SetActive(!text.empty());
    }
    void KeysText(const std::string& text) { _keys->SetText(text); }
    void PityText(const std::string& text) { _pityText->SetText(text); }
    void SetMode(ShopAdAndCurrencyPackageMode mode);

private:
    AdReactiveButton* _adButton = nullptr;
    ReactiveButton* _currencyButton = nullptr;
    Node* _timer = nullptr;
    Label* _timeLeft = nullptr;
    Node* _keyStash = nullptr;
    Label* _keys = nullptr;
    Label* _title = nullptr;
    Label* _subtitle = nullptr;
    Node* _notification = nullptr;
    Node* _tutorial = nullptr;
    Node* _pity = nullptr;
    Label* _pityText = nullptr;
    Image* _icon = nullptr;

    COMPONENT(ShopAdAndCurrencyPackageView, _adButton, _currencyButton, _timer, _timeLeft, _keyStash, _keys, _title,
              _subtitle, _notification, _tutorial, _pity, _pityText, _icon);
};

} // namespace brackwold
