/*
 * Moves the doctor's darts and bottles frame by frame, each as a task that ends by returning its
 * view to the pool. A bottle's view stands at its target from the start: the warning shows there
 * while the flying part travels, and then the puddle takes over. The loops also watch the thrower,
 * so his death cuts them short and takes his poison with him.
 */
#include "game/enemies/bosses/plague_doctor/enemy_boss_plague_doctor_views.h"

#include "base/tasks/waits.h"
#include "engine/render/plain_shapes.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

// The puddle grows to full size in this time, and shrinks away over the last DryingSeconds of its
// life.
constexpr float SpreadSeconds = 0.15f;
constexpr float DryingSeconds = 0.4f;

} // namespace

Task<> PlagueDoctorPoisonDartsView::Shoot(Shot shot, const IEnemyModel* thrower,
                                          IViewPool<PlagueDoctorPoisonDartsView>* pool) {
    // Views are reused, so damage and rotation are set anew for each shot.
    _instantDamage->SetDamage(shot.Damage);
    _poison->SetDamage(shot.PoisonDamage);
    SetRotation(shot.Velocity.Angle());
    for (float left = shot.Seconds; left > 0 && !thrower->IsDead(); left -= DeltaTime()) {
        SetPosition(Position() + shot.Velocity * DeltaTime());
        co_await NextFrame();
    }
    // Both ways out of the loop, time running out and the thrower's death, lead here, so the dart
    // is returned exactly once.
    pool->Despawn(*this);
}

Task<> PlagueDoctorPoisonBottleView::AnimatePoisonThrow(Throw bottle, const IEnemyModel* thrower,
                                                        IViewPool<PlagueDoctorPoisonBottleView>* pool) {
    _poisonEffect->SetDamage(bottle.Damage);
    // A reused bottle may still show its last puddle, so it is put back into its flying state
    // before the throw.
    ShowPuddle(false);
    co_await Fly(bottle, thrower);
    // If he died during the flight, the bottle neither breaks nor leaves a puddle.
    if (!thrower->IsDead()) {
        _audioService.PlaySfxRandom(SfxClipType::BottleBreak);
        ShowPuddle(true);
    }
    // Starting at one frame's time instead of 0 gives the puddle some size in its first frame.
    for (float elapsed = DeltaTime(); elapsed < bottle.PuddleSeconds && !thrower->IsDead(); elapsed += DeltaTime()) {
        // The smaller ratio wins. In a puddle of 3 seconds the scale is 0.5 at 0.075 seconds, 1
        // from 0.15 to 2.6, and 0.5 again at 2.8.
        _splashRoot->SetLocalScale(
            Clamp01(std::min(elapsed / SpreadSeconds, (bottle.PuddleSeconds - elapsed) / DryingSeconds)));
        co_await NextFrame();
    }
    pool->Despawn(*this);
}

// Gives the centre and radius of the ground that a bottle in flight is about to hit. There is no
// value once it has landed, or if the warning has no disc.
std::optional<std::pair<Vec2, float>> PlagueDoctorPoisonBottleView::WarnedGround() const {
    const auto* reach = _warningRoot->Get<Disc>();
    if (!_warningRoot->IsActive() || !reach)
        return std::nullopt;
    return std::pair{Position(), reach->Radius()};
}

Task<> PlagueDoctorPoisonBottleView::Fly(Throw bottle, const IEnemyModel* thrower) {
    const Vec2 way = Position() - bottle.Start;
    // Speed counts along the longer axis. For a way of 6 by -3 at speed 3, X takes 2 seconds,
    // while Y arrives after 1 and stays there.
    const float longest = std::max(std::abs(way.X), std::abs(way.Y));
    for (float flown = 0; flown < longest && !thrower->IsDead(); flown += bottle.Speed * DeltaTime()) {
        // An axis with no distance to cover fails the comparison and returns its length of 0, so
        // it is never divided by.
        const auto along = [flown](float length, Ease curve) {
            return flown < std::abs(length) ? length * Eased(curve, flown / std::abs(length)) : length;
        };
        _flyingRoot->SetPosition(bottle.Start + Vec2{along(way.X, _xCurve), along(way.Y, _yCurve)});
        co_await NextFrame();
    }
}

// Flight and puddle exclude each other, and the warning goes with the flight, which is what
// WarnedGround relies on.
void PlagueDoctorPoisonBottleView::ShowPuddle(bool hasLanded) {
    _flyingRoot->SetActive(!hasLanded);
    _warningRoot->SetActive(!hasLanded);
    _splashRoot->SetActive(hasLanded);
}

} // namespace brackwold
