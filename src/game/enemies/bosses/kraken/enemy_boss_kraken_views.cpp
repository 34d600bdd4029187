/*
 * Shows a tentacle and times its attack. Attack marks the lane, the clip's own event makes the
 * lane hurt through Strike, and Retract clears both. The warning doubles as the sign that an
 * attack is under way, so an event that arrives without it is ignored.
 */
#include "game/enemies/bosses/kraken/enemy_boss_kraken_views.h"

#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

void KrakenTentacleView::Awake() {
    EnemyView::Awake();
    // The lane starts out clear, whatever state the template was saved in.
    Retract();
    Animation()
        .GetRig()
        .OnEvent()
        .Subscribe([this](const std::string& event) {
            // Frost can hold the clip back until the attack is over.
            if (event == _attackEvent && _warningRoot->IsActive())
                Strike();
        })
        .AddTo(Lifetime());
}

void KrakenTentacleView::SetFlipped(bool isFlipped) {
    Animation().GetRig().SetFlipX(isFlipped);
}

void KrakenTentacleView::SetAnimation(std::string_view clip) {
    Animation().GetRig().Play(clip, true);
}

void KrakenTentacleView::FacePlayer(float share, Vec2 player) {
    // A share of 0 keeps the direction, 0.25 goes a quarter of the way to the hero, and 1 faces
    // him.
    SetDirection(Lerp(Direction(), (player - Position()).Normalized(), share));
}

Task<> KrakenTentacleView::Attack(float duration, float damage) {
    _attackEffectRoot->SetDamage(damage);
    _warningRoot->SetActive(true);
    const TrackEntryPtr clip = Animation().GetRig().Play("attack");
    // The clip is stretched to fill the attack: one of 2 seconds over a duration of 4 plays at
    // speed 0.5.
    clip->Speed = clip->Length() / duration;
    // With a duration of 4 and a retraction of 0.5, the lane clears after 3.5 seconds and the task
    // still takes 4 in all.
    co_await AwaitSeconds(duration - _tentacleRetractDuration);
    Retract();
    co_await AwaitSeconds(_tentacleRetractDuration);
}

void KrakenTentacleView::Strike() {
    _vfxAttack->Play();
    _attackEffectRoot->SetActive(true);
    _audio.PlaySfxRandom(SfxClipType::KrakenAttack);
}

void KrakenTentacleView::Retract() {
    _attackEffectRoot->SetActive(false);
    _warningRoot->SetActive(false);
}

Task<> KrakenTentacleView::Die() {
    // Death in the middle of an attack must clear the lane, and with the warning off a late event
    // cannot strike.
    Retract();
    Animation().GetRig().Play("sink");
    return EnemyView::Die();
}

} // namespace brackwold
