/*
 * Shows the ape's clips and switches the two areas of his ground slap: one that hurts and one that
 * slows. Their values are set up front, and afterwards the areas are only turned on and off. Death
 * resets all of it before the base view takes over.
 */
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_view.h"

#include "engine/animation/rig.h"
#include "engine/particles/particle_emitter.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

void EnemyBossKingOfTheApesView::SetAnimation(std::string_view clip) {
    Animation().GetRig().Play(clip, true);
}

void EnemyBossKingOfTheApesView::SetSlappingGroundSizeAndDamage(float size, float damage, float slow) {
    // The areas have a radius of 1, so the scale is the radius: a size of 3 reaches 3 units.
    _slappingGround->SetLocalScale(size);
    _slapDamage->SetDamage(damage);
    // The slowing area is the same kind of view as the hurting one, so its factor goes in through
    // SetDamage too.
    _slapSlow->SetDamage(slow);
}

void EnemyBossKingOfTheApesView::SetSlappingGroundColliderEnabled(bool isEnabled) {
    // The particles start with the blow, and turning the blow off does not cut them short.
    if (isEnabled)
        _slapParticles->Play();
    _slapDamage->SetActive(isEnabled);
}

void EnemyBossKingOfTheApesView::SetSlappingGroundSlowColliderEnabled(bool isEnabled) {
    _slapSlow->SetActive(isEnabled);
}

Task<> EnemyBossKingOfTheApesView::Die() {
    // Death can come in the middle of any move, so both areas, the status marks and the pivot's
    // scale are put back first. Otherwise the fallen ape could go on hurting or slowing the hero.
    SetSlappingGroundColliderEnabled(false);
    SetSlappingGroundSlowColliderEnabled(false);
    SetStunned(false);
    SetEnraged(false);
    PivotTransform().SetLocalScale(1);
    SetAnimation(Animations::Knocked);
    return EnemyView::Die();
}

} // namespace brackwold
