#pragma once

#include "engine/canvas/slider.h"
#include "game/app/audio/sfx_clip_type.h"

namespace brackwold {

/// The game's slider. It sounds when it is let go, and shows its node "on" above zero and "off" at zero.
class ReactiveSlider : public Slider {
public:
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    void Awake() override;
    void OnValueSet(bool changed) override;

private:
    void AdjustState();

    IfPresent<Node> _on;
    IfPresent<Node> _off;
    SfxClipType _soundOnClick = SfxClipType::ButtonDefault;

    COMPONENT(ReactiveSlider, _on, _off, _soundOnClick);
};

} // namespace brackwold
