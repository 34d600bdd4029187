/*
 * Plays a strike as a growing warning, a short fall and an impact. The effect is off until the
 * impact and still on when Strike completes, so the subclass decides how long it lasts.
 */
#include "game/run/hazards/strike_view.h"

#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "game/app/audio/i_audio_service.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

constexpr Vec2 FallStart{0, 15};
constexpr float FallSeconds = 0.3f;

} // namespace

Task<> StrikeView::Strike(float radius, float delay) {
    _projectile->SetActive(false);
    _effect->SetActive(false);
    _collider->SetRadius(radius);
    // The impact is drawn for the default radius, so a strike of 6 against a default of 3 plays at
    // double size.
    _impactFx->SetLocalScale(radius / _radius);
    _warning->SetAlpha(1);
    // With a delay of 0 the loop is skipped, and nothing is divided by it.
    for (float elapsed = 0; elapsed < delay; elapsed += DeltaTime()) {
        _warning->SetLocalScale(radius * Eased(Ease::OutQuart, elapsed / delay));
        _fill->SetLocalScale(elapsed / delay);
        co_await NextFrame();
    }

    _projectile->SetActive(true);
    for (float elapsed = 0; elapsed < FallSeconds; elapsed += DeltaTime()) {
        // Falls at an even speed: halfway through the 0.3 seconds it is 7.5 units up.
        _projectile->SetLocalPosition(FallStart * (1 - elapsed / FallSeconds));
        _warning->SetAlpha(1 - Eased(Ease::InQuart, elapsed / FallSeconds));
        co_await NextFrame();
    }

    _projectile->SetActive(false);
    _warning->SetAlpha(0);
    _impactFx->Play();
    _audio.PlaySfx(SfxClipType::MeteorImpact);
    _effect->SetActive(true);
}

} // namespace brackwold
