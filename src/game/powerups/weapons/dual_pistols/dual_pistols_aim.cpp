/*
 * Chooses a target for each pistol and turns the arms. Range events merely raise a flag; Advance,
 * called with the elapsed time, searches again when the flag is up or the interval has passed.
 * TakeAim is called at the moment of a shot and reuses the stored target while it lives.
 */
#include "game/powerups/weapons/dual_pistols/dual_pistols_aim.h"

#include "game/enemies/views/enemy_view.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/powerups/weapons/dual_pistols/gunslinger_settings.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

void DualPistolsAim::Awake() {
    for (const Side side : {Side::Left, Side::Right}) {
        const auto noteChange = [this, side] { PistolOf(side).RangeChanged = true; };
        RangeOf(side).EnemyEnteredObservable().Subscribe(noteChange).AddTo(Lifetime());
        RangeOf(side).EnemyExitedObservable().Subscribe(noteChange).AddTo(Lifetime());
    }
}

void DualPistolsAim::Advance(float seconds) {
    for (const Side side : {Side::Left, Side::Right}) {
        Pistol& pistol = PistolOf(side);
        pistol.SecondsSinceAim += seconds;
        if (pistol.SecondsSinceAim < _settings.AimsEveryXSeconds && !pistol.RangeChanged)
            continue;
        EnemyView* target = NearestIn(side);
        // Assigning a fresh Pistol also resets the timer and the range flag.
        pistol = {.Target = target};
        // With nobody on its own side, the arm points at the other side's nearest enemy. That one
        // is not stored as a target, so TakeAim still shoots straight ahead.
        PointArm(side, target ? target : NearestIn(side == Side::Left ? Side::Right : Side::Left));
    }
}

Vec2 DualPistolsAim::TakeAim(Side side) {
    Handle<EnemyView>& target = PistolOf(side).Target;
    if (!IsLivingEnemy(target))
        target = NearestIn(side);
    PointArm(side, target.Get());
    const Vec2 towards = target ? target->Position() - _playerHeroView.ShotPosition(side) : Vec2();
    // Covers both an empty range and an enemy exactly at the muzzle, where there is no direction
    // to normalise.
    return towards.IsZero() ? _playerHeroView.Direction() : towards.Normalized();
}

EnemyView* DualPistolsAim::NearestIn(Side side) const {
    EnemyView* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Handle<EnemyView>& enemy : RangeOf(side).Enemies()) {
        if (!IsLivingEnemy(enemy) || !enemy->IsVisible())
            continue;
        // Squared distances suffice for comparing and spare a root; at equal distance the enemy
        // found first stays.
        if (const float distance = DistanceSquared(enemy->Position(), Position()); distance < least) {
            nearest = enemy.Get();
            least = distance;
        }
    }
    return nearest;
}

void DualPistolsAim::PointArm(Side side, const EnemyView* target) {
    if (target)
        _playerHeroView.HumanoidAnimation().AimAt(side, target->Position());
    else
        _playerHeroView.HumanoidAnimation().CancelAim(side);
}

} // namespace brackwold
