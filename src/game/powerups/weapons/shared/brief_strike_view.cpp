/*
 * Times one blow. The shot must be set beforehand, as its radius gives the scale, and the trigger
 * goes off before the lingering begins.
 */
#include "game/powerups/weapons/shared/brief_strike_view.h"

#include "base/tasks/waits.h"

namespace brackwold {

Task<> BriefStrikeView::Shoot() {
    SetLocalScale(_dto.Radius);
    _colliderGroup->SetActive(true);
    co_await AwaitSeconds(_strikeSeconds);
    _colliderGroup->SetActive(false);
    co_await AwaitSeconds(_lingerSeconds);
    Despawn();
}

} // namespace brackwold
