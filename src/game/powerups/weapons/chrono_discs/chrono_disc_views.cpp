#include "game/powerups/weapons/chrono_discs/chrono_disc_views.h"

#include "base/tween/ease.h"
#include "engine/render/lightning_bolt.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

/// A disc's size in the hand, and the share of each way over which it changes.
constexpr float SizeInHand = 0.2f;
constexpr float GrowingPart = 0.25f;
/// Degrees a second: of a thrown disc, and of a free one for each unit of its speed.
constexpr float DiscSpin = 900;
constexpr float BaseRotationSpeedFactor = 16;

void Turn(Node& node, float degrees) {
    node.SetLocalRotation(std::fmod(node.LocalRotation() + degrees, 360.0f));
}

} // namespace

void ChronoDiscProjectileView::Shoot(Vec2 way, float size, float seconds) {
    _start = Position() - _playerHeroView->Position();
    _turningPoint = _start + way;
    _radius = size / 2;
    _duration = seconds;
    _elapsed = 0;
    _grpScale->SetLocalScale(_radius * SizeInHand);
    if (_lightningBolt)
        _lightningBolt->SetStartNode(_playerHeroView->GetNode());
}

void ChronoDiscProjectileView::Update() {
    _elapsed += DeltaTime();
    const float ways = _elapsed / _duration;
    if (ways >= 2)
        return Despawn();
    const Vec2 hero = _playerHeroView->Position();
    const Vec2 hand = ways <= 1 ? hero + _start : NearerHand();
    // The way back is the way out, played backwards.
    const float progress = 1 - std::abs(1 - ways);
    SetPosition(hand + (hero + _turningPoint - hand) * Eased(Ease::OutSine, progress));
    const float growth = Eased(Ease::InOutSine, Clamp01(progress / GrowingPart));
    _grpScale->SetLocalScale(_radius * std::lerp(SizeInHand, 1.0f, growth));
    Turn(*_grpScale, DiscSpin * DeltaTime());
}

Vec2 ChronoDiscProjectileView::NearerHand() const {
    const Vec2 left = _playerHeroView->ShotPosition(Side::Left);
    const Vec2 right = _playerHeroView->ShotPosition(Side::Right);
    return DistanceSquared(left, Position()) < DistanceSquared(right, Position()) ? left : right;
}

void ChronoDiscEvolutionRandomProjectileView::Update() {
    const float degrees = _dto.Speed * BaseRotationSpeedFactor * DeltaTime();
    Turn(*_autoRotateTop, degrees);
    Turn(*_autoRotateBottom, -degrees);
}

} // namespace brackwold
