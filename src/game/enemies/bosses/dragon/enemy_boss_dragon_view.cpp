/*
 * Shows the heat wave on the dragon's own nodes: first a warning mark that fills up, then flames
 * and a harmful area. The mark stays active from WarnOfHeatWave until StopHeatWave, so
 * WarnedGround reports the ground through both stages.
 */
#include "game/enemies/bosses/dragon/enemy_boss_dragon_view.h"

#include "engine/animation/rig.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

void EnemyBossDragonView::WarnOfHeatWave(float radius, float seconds) {
    // The scale also stores the radius: WarnedGround reads it back, so 3 comes out as 3.
    _heatWaveGroup->SetLocalScale(radius);
    _heatWaveWarning->SetActive(true);
    TweenScale(*_heatWaveFill, 1, seconds).From(0).SetEase(Ease::Linear);
}

void EnemyBossDragonView::StartHeatWave(float damage) {
    _heatWaveFx->Play();
    _heatWaveEnvironmentEffectView->SetDamage(damage);
    _heatWaveEnvironmentEffectView->SetActive(true);
}

void EnemyBossDragonView::StopHeatWave() {
    _heatWaveFx->Stop();
    _heatWaveWarning->SetActive(false);
    _heatWaveEnvironmentEffectView->SetActive(false);
}

std::optional<std::pair<Vec2, float>> EnemyBossDragonView::WarnedGround() const {
    if (!_heatWaveWarning->IsActive())
        return std::nullopt;
    return std::pair{_heatWaveGroup->Position(), _heatWaveGroup->LocalScale().X};
}

Task<> EnemyBossDragonView::Die() {
    // A death in the middle of a heat wave would otherwise leave its area active.
    StopHeatWave();
    Animation().GetRig().Play(Animations::Flying, true);
    return EnemyView::Die();
}

} // namespace brackwold
