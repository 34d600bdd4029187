/*
 * Runs a gift's whole life in one coroutine: wait, explode, settle, return to the pool. The
 * trigger callback merely sets a flag, which the waiting loop reads on its next pass.
 */
#include "game/powerups/weapons/snow_cannon/santa_gift_mine_view.h"

#include "base/tasks/waits.h"
#include "game/powerups/weapons/shared/blast_view.h"
#include "game/powerups/weapons/snow_cannon/santa_settings.h"

namespace brackwold {

namespace {

constexpr float ArmingSeconds = 0.2f;
/// For a shot without a duration.
constexpr float MaxLifeTime = 5;

} // namespace

Task<> SantaGiftMineView::Activate() {
    // A pooled gift still carries the flag from its last use.
    _isTouched = false;
    _gift->SetActive(true);
    const float life = _dto.Duration != 0 ? _dto.Duration : MaxLifeTime;
    float age = 0;
    for (; age <= life && !_isTouched; age += DeltaTime()) {
        _trigger->SetActive(age >= ArmingSeconds);
        _reach->SetLocalScale(RadiusAfter(age));
        co_await NextFrame();
    }
    _gift->SetActive(false);
    co_await _blast->Explode(_dto, RadiusAfter(age));
    co_await _blast->Settle();
    Despawn();
}

float SantaGiftMineView::RadiusAfter(float seconds) const {
    // Clamping holds the first radius until the gift is armed. With the default settings, growth
    // at 2.7 s is 0.5, so the factor is 3.5.
    const float growth = Clamp01((seconds - ArmingSeconds) / _settings.MineDelayTillFinalExplosionRadius);
    return _dto.Radius * std::lerp(_settings.MineExplosionRadius, _settings.MineFinalExplosionRadius, growth);
}

void SantaGiftMineView::OnTriggerEnter(Collider& other) {
    if (HitAnDamageable(other))
        _isTouched = true;
}

} // namespace brackwold
