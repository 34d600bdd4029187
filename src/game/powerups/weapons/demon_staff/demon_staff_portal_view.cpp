/*
 * Runs one portal cycle: the effect group grows from nothing, the callback releases the bolts at
 * an even pace, then the group shrinks and the node hides.
 */
#include "game/powerups/weapons/demon_staff/demon_staff_portal_view.h"

#include "base/tasks/waits.h"
#include "base/tween/tween.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

namespace {

constexpr float OpeningPart = 0.125f;

} // namespace

Task<> DemonStaffPortalView::ShootAsync(int bolts, float seconds, std::function<void()> release) {
    const CancellationToken token = WhileEnabled().Token();
    _fxGroup->SetLocalScale(0);
    co_await ScaleTo(1, seconds * OpeningPart);
    // With 4 seconds and 6 bolts, opening and closing take 0.5 each and the bolts come 0.5 apart.
    const float interval = seconds * (1 - 2 * OpeningPart) / static_cast<float>(std::max(bolts, 1));
    float untilNext = 0;
    for (int index = 0; index < bolts; ++index) {
        _spawnFx->Emit(1);
        _audioService.PlaySfx(_spawnSfx);
        release();
        // Overshoot carries over: if an interval of 0.1 ends 0.02 late, the next wait is 0.08.
        for (untilNext += interval; untilNext > 0; untilNext -= DeltaTime())
            co_await NextFrame(token);
    }
    co_await ScaleTo(0, seconds * OpeningPart);
    SetActive(false);
}

Task<> DemonStaffPortalView::ScaleTo(float scale, float seconds) {
    const auto setScale = [this](float value) { _fxGroup->SetLocalScale(value); };
    return Tween::Value(_fxGroup->LocalScale().X, scale, seconds, setScale).SetLink(*this).Wait(WhileEnabled().Token());
}

} // namespace brackwold
