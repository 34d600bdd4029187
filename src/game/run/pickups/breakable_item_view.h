#pragma once

#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"
#include "game/run/pickups/breakable_item_type.h"
#include "game/run/pickups/i_breakable_item.h"
#include "game/run/pickups/i_pick_up_item_view.h"

namespace brackwold {

class DamageableView;
class IAudioService;
class IDamageableSpawner;
class ParticleEmitter;
class SpriteRenderer;

/// A crystal that weapons break open, after which the hero can collect what it held.
class BreakableItemView final : public Component, public IPickUpItemView, public IBreakableItem {
public:
    brackwold::PickUpItemType PickUpItemType() const override { return PickUpItemType::Breakable; }
    Collider& PickUpCollider() const override { return *_pickUpCollider; }
    Node& Transform() const override { return *_pickup; }
    void SetPickedUpState(bool isPickedUp) override;

    BreakableItemType ItemType() const { return _itemType; }
    void SetItemType(BreakableItemType type) { _itemType = type; }
    bool IsBroken() const { return _hitPoints < 1; }

    /// Gives a crystal of a pool that serves several kinds (the lucky wheel's tokens) the look of the kind it holds:
    /// its damage states, or the template's when there are none, and the icon of what it holds.
    void SetupVisuals(const std::vector<SpriteRef>& states, const SpriteRef& icon);
    /// Shows it whole.
    void Setup(int hitPoints);
    void Hit() override;
    /// Hides it, and puts it out of the reach of weapons.
    void Reset();

private:
    void Awake() override;
    void SetBroken(bool isBroken);

    IAudioService& _audio = Inject();
    Lazy<IDamageableSpawner> _damageables;
    DamageableView* _damageableView = nullptr;
    Collider* _hitCollider = nullptr;
    Collider* _pickUpCollider = nullptr;
    /// From whole to nearly broken.
    std::vector<SpriteRef> _breakableStates;
    /// The template's own states, which an event crystal falls back to.
    std::vector<SpriteRef> _templateStates;
    SpriteRenderer* _crystal = nullptr;
    /// What it holds, as seen through the crystal.
    SpriteRenderer* _preview = nullptr;
    /// What it held, once it is free.
    Node* _pickup = nullptr;
    SpriteRenderer* _pickupIcon = nullptr;
    ParticleEmitter* _hitParticles = nullptr;
    ParticleEmitter* _breakParticles = nullptr;

    BreakableItemType _itemType{};
    int _hitPoints = 0;
    int _hitsPerStep = 0;
    std::size_t _currentStep = 0;

    COMPONENT(BreakableItemView, _damageableView, _hitCollider, _pickUpCollider, _breakableStates, _crystal, _preview,
              _pickup, _pickupIcon, _hitParticles, _breakParticles);
};

extern template const ComponentType& ComponentTypeOf<BreakableItemView>();

} // namespace brackwold
