/*
 * Shows a spirit's boost by swapping two nodes, and a hit by a short red fill that Update fades
 * out by a timer.
 */
#include "game/run/player/companions/shaman/shaman_companion_view.h"

#include "engine/animation/rig.h"
#include "engine/render/world_bar.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_weapon_view.h"
#include "game/run/player/views/player_damage_collider_view.h"
#include "game/run/player/views/player_pick_up_collider_view.h"
#include "game/run/player/views/reflect_damage_view.h"

namespace brackwold {

namespace {

constexpr float HitSeconds = 0.05f;
constexpr Color HitColor = Color::FromRgb(0xff0000);
constexpr float HitFill = 0.35f;

} // namespace

void ShamanCompanionView::SetBoosted(bool isBoosted) {
    _boosted->SetActive(isBoosted);
    _unboosted->SetActive(!isBoosted);
}

void ShamanCompanionView::FlashHit() {
    // Restarts the timer instead of adding to it, so rapid hits do not pile up.
    _hitTimeLeft = HitSeconds;
}

void ShamanCompanionView::Update() {
    // Filled before the timer runs down, so even a frame longer than the flash shows it once. At
    // 0.02 seconds a frame, it shows for three frames.
    Figure().SetFill(HitColor, _hitTimeLeft > 0 ? HitFill : 0);
    _hitTimeLeft = std::max(_hitTimeLeft - DeltaTime(), 0.0f);
}

} // namespace brackwold
