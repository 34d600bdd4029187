/*
 * Takes each crack through opening, burning and closing, and then destroys it. The boss's view
 * creates the cracks under its own node, which is where Die finds those that are still there.
 */
#include "game/enemies/bosses/fire_lord/enemy_boss_fire_lord_views.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {

namespace {

constexpr float ClosingSeconds = 0.25f;

} // namespace

Task<> FireLordCrackView::AnimateCrack(float showDuration) {
    _spriteRenderer->SetSprite(_random.Pick(_sprites));
    co_await TweenScaleX(_spriteRenderer->GetNode(), 1, _openingSeconds).SetEase(Ease::OutQuad);
    _lava->SetActive(true);
    // Opening and closing come out of the total: with 3 seconds to show and 0.5 to open, the lava
    // burns for 2.25.
    co_await AwaitSeconds(showDuration - _openingSeconds - ClosingSeconds);
    _lava->SetActive(false);
    co_await TweenScaleY(GetNode(), 0, ClosingSeconds);
    DestroyNode();
}

void EnemyBossFireLordView::SpawnCrack(float showDuration, float rotation) {
    Node& crack = GetNode().Instantiate(_crackPrefab);
    crack.SetRotation(rotation);
    crack.Require<FireLordCrackView>().AnimateCrack(showDuration).Forget();
}

Task<> EnemyBossFireLordView::Die() {
    for (FireLordCrackView* crack : GetNode().GetAllInChildren<FireLordCrackView>())
        crack->DestroyNode();
    return EnemyView::Die();
}

} // namespace brackwold
