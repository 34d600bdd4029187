#include "game/enemies/deaths/on_death_enemy_effect_view.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/render/sprite_renderer.h"

namespace brackwold {

namespace {

constexpr float DisappearDuration = 0.5f;

} // namespace

Task<> OnDeathEnemyEffectView::Show(float seconds) {
    _ground->SetRotation(_random.Angle());
    // A reused view is still shrunken from its last showing.
    SetLocalScale(1);
    co_await AwaitSeconds(seconds);
    for (float elapsed = 0; elapsed < DisappearDuration; elapsed += DeltaTime()) {
        // Halfway, at 0.25 seconds, the ease gives 0.5 and the area is at half size.
        SetLocalScale(1 - Eased(Ease::InOutQuint, elapsed / DisappearDuration));
        co_await NextFrame();
    }
}

} // namespace brackwold
