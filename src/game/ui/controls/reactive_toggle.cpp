/*
 * Adds a click sound and a fade to the base toggle, whose own method runs first in both overrides.
 */
#include "game/ui/controls/reactive_toggle.h"

#include "engine/scene/node_tweens.h"
#include "game/ui/controls/click_sound.h"

namespace brackwold {

namespace {

constexpr float DisabledAlpha = 0.4f;
constexpr float FadeSeconds = 0.1f;

} // namespace

void ReactiveToggle::Awake() {
    Toggle::Awake();
    // Tied to the toggle's lifetime, because the callback captures this and must not outlive it.
    OnValueChanged().Subscribe([this] { PlayClickSound(*this, _soundOnClick); }).AddTo(Lifetime());
}

void ReactiveToggle::SetInteractable(bool interactable) {
    Toggle::SetInteractable(interactable);
    TweenFade(*this, interactable ? 1 : DisabledAlpha, FadeSeconds).SetUnscaled();
}

} // namespace brackwold
