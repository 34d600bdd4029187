#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

/// One reward of a stage or a chest: its icon and amount, and its name when tapped.
class AdventureRewardEntryView final : public Component {
public:
    void Setup(const SpriteRef& icon, const std::string& text, const std::string& tooltip) {
        Icon->SetSprite(icon);
        Text->SetText(text);
        Tooltip->SetText(tooltip);
    }

    ReactiveButton* Button = nullptr;
    Image* Icon = nullptr;
    Label* Text = nullptr;
    SpeechBubbleView* Tooltip = nullptr;

    COMPONENT(AdventureRewardEntryView, Button, Icon, Text, Tooltip);
};

} // namespace brackwold
