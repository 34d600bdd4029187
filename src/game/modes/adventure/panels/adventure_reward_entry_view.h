#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

/// One reward of a stage or a chest: its icon and amount, and its name when tapped.
class AdventureRewardEntryView final : public Component {
public:
    /// A new entry at the end of the parent's.
    static AdventureRewardEntryView& Add(Node& parent, IDisposer& disposer) {
        auto& entry = parent.Instantiate("modes/adventure/reward_tile").Require<AdventureRewardEntryView>();
        entry.Button->OnButtonClicked().Subscribe([&entry] { entry.Tooltip->Trigger(); }).AddTo(disposer);
        return entry;
    }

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
