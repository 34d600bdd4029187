#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

/// A weapon that a tome can evolve, on a ground whose colour says how far the hero has come with it.
class PowerUpEvolutionInGameView final : public Component {
public:
    Image* Icon = nullptr;

    void SetMissing() { _bg->SetColor(_missingColor); }
    void SetSelected() { _bg->SetColor(_selectedColor); }
    void SetEvolved() { _bg->SetColor(_evolvedColor); }

private:
    Widget* _bg = nullptr;
    Color _missingColor;
    Color _selectedColor;
    Color _evolvedColor;

    COMPONENT(PowerUpEvolutionInGameView, Icon, _bg, _missingColor, _selectedColor, _evolvedColor);
};

/// One slot of the strip. Only those of tomes have evolutions.
class PowerUpInGameView final : public Component {
public:
    Node* InUse = nullptr;
    Image* Icon = nullptr;
    Label* Level = nullptr;
    ReactiveButton* ToolTipBtn = nullptr;
    SpeechBubbleView* Tooltip = nullptr;
    std::vector<PowerUpEvolutionInGameView*> Evolutions;

    COMPONENT(PowerUpInGameView, InUse, Icon, Level, ToolTipBtn, Tooltip, Evolutions);
};

/// The strip of owned power-ups: `<run.hud.power_ups_strip/>`.
class PowerUpsInUseView final : public Component {
public:
    std::vector<PowerUpInGameView*> WeaponSlots;
    std::vector<PowerUpInGameView*> TomeSlots;

    COMPONENT(PowerUpsInUseView, WeaponSlots, TomeSlots);
};

} // namespace brackwold
