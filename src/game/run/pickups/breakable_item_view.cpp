/*
 * Plays out the life of one pooled crystal: set up whole, worn down hit by hit, broken open, then
 * reset for its next use. The hit points are the state the rest follows from, and breaking swaps
 * the crystal and its hit collider for the pick-up and its own collider.
 */
#include "game/run/pickups/breakable_item_view.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/views/damageable_view.h"

namespace brackwold {

namespace {

constexpr float JoltScale = 1.2f;
constexpr float JoltSeconds = 0.2f;

} // namespace

template const ComponentType& ComponentTypeOf<BreakableItemView>();

void BreakableItemView::Awake() {
    _damageableView->SetOwner(*this);
    _templateStates = _breakableStates;
}

void BreakableItemView::SetupVisuals(const std::vector<SpriteRef>& states, const SpriteRef& icon) {
    _breakableStates = states.empty() ? _templateStates : states;
    _preview->SetSprite(icon);
    _pickupIcon->SetSprite(icon);
}

void BreakableItemView::SetPickedUpState(bool isPickedUp) {
    _pickUpCollider->SetEnabled(!isPickedUp);
}

void BreakableItemView::Setup(int hitPoints) {
    // Takes the hit collider off the damageables first, so a view set up again is not registered
    // twice.
    Reset();
    _hitPoints = hitPoints;
    // Whole division, and at least one state is needed. 10 hits over 3 states give 3 per step, so
    // the sprite changes with 9 and 6 hits left and then stays. With fewer hits than states the
    // step is 0 and the first sprite stays until the crystal breaks.
    _hitsPerStep = hitPoints / static_cast<int>(_breakableStates.size());
    _currentStep = 0;
    _crystal->SetSprite(_breakableStates.front());
    _pickup->SetLocalPosition({});
    SetBroken(false);
    SetActive(true);
    _damageables->Add(*_damageableView, *_hitCollider);
}

void BreakableItemView::Hit() {
    if (IsBroken())
        return;

    --_hitPoints;
    _audio.PlaySfx(SfxClipType::BreakableItemHit);
    _hitParticles->Play();
    if (IsBroken()) {
        _audio.PlaySfx(SfxClipType::BreakableItemBroke);
        _breakParticles->Play();
        SetBroken(true);
        return;
    }
    TweenScale(_crystal->GetNode(), 1, JoltSeconds).From(JoltScale);
    if (_hitsPerStep > 0 && _hitPoints % _hitsPerStep == 0 && _currentStep + 1 < _breakableStates.size())
        _crystal->SetSprite(_breakableStates[++_currentStep]);
}

void BreakableItemView::Reset() {
    // Zero hit points count as broken, so Hit ignores a late blow.
    _hitPoints = 0;
    SetActive(false);
    _damageables->Remove(*_hitCollider);
}

void BreakableItemView::SetBroken(bool isBroken) {
    _hitCollider->SetEnabled(!isBroken);
    _crystal->SetActive(!isBroken);
    _preview->SetActive(!isBroken);
    _pickUpCollider->SetEnabled(isBroken);
    _pickup->SetActive(isBroken);
}

} // namespace brackwold
