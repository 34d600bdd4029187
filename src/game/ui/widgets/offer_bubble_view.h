#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/shop/offers/bubbles/bubble_details.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// One look of a bubble: a container with a small icon, for beside a value, and a big one, for alone.
class BubbleViewPreset final : public Component {
public:
    BubbleViewPresetType PresetType() const { return _presetType; }
    void SetIsActive(bool active) { _container->SetActive(active); }
    /// An empty icon hides both images.
    void SetIcon(const SpriteRef& icon, bool showBigIcon);
    Image& Icon(bool big) const { return big ? *_iconBig : *_iconSmall; }

private:
    BubbleViewPresetType _presetType = BubbleViewPresetType::Default;
    Node* _container = nullptr;
    Image* _iconSmall = nullptr;
    Image* _iconBig = nullptr;

    COMPONENT(BubbleViewPreset, _presetType, _container, _iconSmall, _iconBig);
};

/// A small button that advertises one offer, on the main screen and beside what a panel sells: an icon, a countdown
/// or a label, a value, a dot for news and a marker for something free. The free marker wins over the dot.
class BubbleView final : public Component {
public:
    ReactiveButton& BubbleButton() const { return *_button; }
    void SetShowBubble(bool show) { GetNode().SetActive(show); }
    void SetTimerText(const std::string& text) { _timer->SetText(text); }
    void SetValueText(const std::string& text) { _value->SetText(text); }
    void SetTimerTextCapslock(bool capslock);
    void SetShowNotification(bool show);
    void SetShowFreeIndicator(bool show);
    void SetPreset(BubbleViewPresetType type);
    void SetIcon(const SpriteRef& icon, bool showBigIcon, BubbleViewPresetType type);

protected:
    void Awake() override;

private:
    void UpdateNotification();

    Label* _timer = nullptr;
    Node* _valueGroup = nullptr;
    Label* _value = nullptr;
    ReactiveButton* _button = nullptr;
    Node* _notification = nullptr;
    Node* _freeIndicator = nullptr;
    std::vector<BubbleViewPreset*> _presets;
    BubbleViewPreset* _selectedPreset = nullptr;
    bool _showBigIcon = true;
    bool _showNotification = false;

    COMPONENT(BubbleView, _timer, _valueGroup, _value, _button, _notification, _freeIndicator, _presets);
};

} // namespace brackwold
