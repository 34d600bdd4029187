/*
 * Flies a released trident along its own up direction while it grows and becomes opaque, then
 * fades it out and despawns it. The rotation must be set before AnimateTrident is called, because
 * start and way are read once at the beginning.
 */
#include "game/powerups/weapons/trident/tide_warden_trident_view.h"

#include "base/tasks/waits.h"
#include "base/tween/tween.h"
#include "engine/render/sorting_group.h"
#include "game/powerups/weapons/trident/tide_warden_settings.h"

namespace brackwold {

Task<> TideWardenTridentView::AnimateTrident(float distance) {
    const Vec2 start = Position();
    const Vec2 way = GetNode().Up() * distance;
    const auto fly = [this, start, way](float progress) {
        // Growth is complete at half the flight: at progress 0.25 it is 0.5, which puts the scale
        // midway between initial and final, 1.05 for 0.8 and 1.3.
        const float growth = Clamp01(2 * progress);
        SetPosition(start + way * Eased(Ease::OutCubic, progress));
        SetLocalScale(std::lerp(_settings.InitialScale, _settings.FinalScale, growth));
        _look->SetAlpha(Eased(Ease::OutQuint, growth));
    };
    // Sets the starting pose before the collider goes on, so nothing is hit or drawn with an
    // earlier scale or alpha.
    fly(0);
    _collider->SetActive(true);
    // The tween itself stays linear because fly eases position and alpha separately.
    co_await Tween::Value(0, 1, _settings.AppearAnimation, fly).SetEase(Ease::Linear).SetLink(*this);
    // Off before the fade, so a trident at rest no longer hits.
    _collider->SetActive(false);
    const auto fade = [this](float alpha) { _look->SetAlpha(alpha); };
    co_await Tween::Value(1, 0, _settings.FadeOutAnimation, fade).SetLink(*this);
    Despawn();
}

} // namespace brackwold
