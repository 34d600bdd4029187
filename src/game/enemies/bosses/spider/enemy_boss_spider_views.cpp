/*
 * Gives the spider its mouth position and death clip, and switches a web between its flying and
 * lying forms. A web is shown as spit, then as a web, then hidden, in that order.
 */
#include "game/enemies/bosses/spider/enemy_boss_spider_views.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_hash.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_emitter.h"
#include "game/enemies/views/enemy_animation.h"

namespace brackwold {

Vec2 EnemyBossSpiderView::WebSpawnPosition() const {
    return Animation().GetRig().BonePosition("mouth");
}

Task<> EnemyBossSpiderView::Die() {
    Animation().GetRig().Play(Animations::Stun, true);
    return EnemyView::Die();
}

// The angle is measured from straight down, so the spit must be drawn pointing down.
void EnemyBossSpiderWebView::ShowSpit(Vec2 direction) {
    _spit->SetRotation(SignedAngle(Vec2::Down(), direction));
    _spit->SetActive(true);
    _web->SetActive(false);
}

void EnemyBossSpiderWebView::ShowWeb() {
    _fx->Play();
    _spit->SetActive(false);
    _web->SetActive(true);
    _web->Play(AnimatorHash::Appear);
}

// Just starts the clip; the caller waits for it before despawning the web.
void EnemyBossSpiderWebView::HideWeb() {
    _web->Play(AnimatorHash::Disappear);
}

} // namespace brackwold
