#pragma once

#include "base/math/vec2.h"
#include "base/reactive/observable.h"
#include "game/run/player/player_hit_dto.h"
#include "game/run/player/side.h"

namespace brackwold {

class HumanoidAnimation;
class Node;

/// The hero on the field as weapons, companions and enemies see it: where it stands and faces, where its shots start,
/// the nodes that their views hang on, and its attack clips. A weapon's own effects on the hero are templates of the
/// weapon's, attached with `BindHeroWeaponView`; they are not members of this.
class IPlayerHero {
public:
    virtual ~IPlayerHero() = default;

    /// In world units.
    virtual Vec2 Position() const = 0;
    /// Where the hero faces and its right hand side, at length 1.
    virtual Vec2 Direction() const = 0;
    virtual Vec2 Right() const = 0;
    /// Degrees anticlockwise from up, from 0 to 359.
    virtual int CharacterMovementAngle() const = 0;
    /// Units a second, as measured over the last physics step.
    virtual float CharacterSpeed() const = 0;

    /// Where a shot of that hand starts, in the world.
    virtual Vec2 ShotPosition(Side side) const = 0;
    Vec2 ShotPosition() const { return ShotPosition(Side::Default); }
    /// Plays the attack clip of that hand.
    virtual void Attack(Side side) = 0;
    void Attack() { Attack(Side::Default); }
    virtual brackwold::HumanoidAnimation& HumanoidAnimation() const = 0;

    /// Attach points. The hero's own node never turns or scales; the pivot turns with the facing, along its up vector.
    virtual Node& GetNode() const = 0;
    virtual Node& CharacterPivot() const = 0;
    /// The parent of the texts that rise from the hero.
    virtual Node& GroupHub() const = 0;
    /// Where a flying companion keeps, beside the hero; it turns with the pivot.
    virtual Node& DragonPosition() const = 0;

    /// Each blow that reaches the hero.
    virtual Observable<PlayerHitDto> OnDamaged() const = 0;
};

} // namespace brackwold
