/*
 * Plays one pooled stroke: it scales the view to the shot's radius, lets it last its duration,
 * then despawns it.
 */
#include "game/powerups/weapons/shared/slash_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"

namespace brackwold {

Task<> SlashView::Play(bool isMirrored) {
    SetLocalScale(_dto.Radius);
    _fx->SetLocalScale(Vec2{isMirrored ? -1.0f : 1.0f, 1});
    co_await AwaitSeconds(_duration);
    Despawn();
}

void SlashView::SetColor(Color color) {
    _fx->SetStartColor(color, false);
}

} // namespace brackwold
