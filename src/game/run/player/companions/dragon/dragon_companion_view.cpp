/*
 * Runs the dragon of a pick-up from waking to the end of its fire. ActivateFor either renews a
 * fire that is still burning or hides the dragon and starts the waking anew. After the wake-up
 * clip, Arm lights the flame and sets the timer that LateUpdate counts down. An active flame is
 * what marks the dragon as flying, and hiding the view zeroes the timer.
 */
#include "game/run/player/companions/dragon/dragon_companion_view.h"

#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/player/i_player_hero.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace {

constexpr float AwakingSeconds = 1;
constexpr float TextSeconds = 0.3f;

} // namespace

void DragonCompanionFlamethrowerView::Strike(DamageableView& damageable) {
    if (EnemyView* enemy = damageable.GetEnemyView())
        enemy->ApplyDamage(EnemyHitDto{.Source = DamageSourceType::Flamethrower, .Damage = _dto.ProjectileDamage});
    else
        HitDamageable(damageable);
}

void DragonCompanionView::ActivateFor(Vec2 position, float damage, float duration, float area) {
    // A newcomer to its flame is hit at once.
    const ShootDto flame{
        .ProjectileDamage = damage, .Radius = area, .WeaponCooldown = DefaultWeaponCooldown, .Duration = duration};
    if (_timeLeft > 0) {
        // The cast drops the fraction, so 7.9 seconds show as 7s.
        _floatingTextSpawner->SpawnFormatted(position, "{0}s", static_cast<int>(duration), Colors::Damage, 0,
                                             TextSeconds);
        Arm(flame);
        return;
    }
    // Hiding it ends an earlier waking.
    SetActive(false);
    // LateUpdate takes a lit flame as flight. Left on, it would move the dragon during the wake-up
    // clip and, with no time left, hide it at once.
    _flamethrowerView->Deactivate();
    SetPosition(position);
    SetActive(true);
    WakeUpAndFly(flame).Forget();
}

Task<> DragonCompanionView::WakeUpAndFly(ShootDto flame) {
    // One token covers both waits, so hiding the dragon while it wakes keeps the flame from being
    // lit.
    const CancellationToken token = WhileEnabled().Token();
    _audioService.PlaySfx(SfxClipType::DragoonPickUp);
    co_await AwaitSeconds(_animator->Play("wakeUp")->Length(), token);
    _animator->Play("fly", true);
    _isAwaking = true;
    Arm(flame);
    co_await AwaitSeconds(AwakingSeconds, token);
    _isAwaking = false;
}

void DragonCompanionView::Arm(const ShootDto& flame) {
    _timeLeft = flame.Duration;
    _flamethrowerView->Ignite(flame, DefaultWeaponCooldown);
}

void DragonCompanionView::LateUpdate() {
    const bool isSleeping = !_flamethrowerView->IsActive();
    if (isSleeping)
        return;
    FollowPlayer(_playerHeroView->DragonPosition().Position(), _isAwaking ? _awakeEagerness : 1);
    _timeLeft -= DeltaTime();
    if (_timeLeft <= 0)
        Deactivate();
}

} // namespace brackwold
