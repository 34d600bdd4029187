/*
 * Drives the demon staff in its two forms. The plain staff sends out a paced volley of pooled
 * bolts, some with a target, while its imp is out; the evolved one opens portals that release
 * bolts of their own. In both, Shoot starts a task that nobody awaits, so the task itself has to
 * start the cooldown when it is done. Withdrawal ends things from outside: it sends the imp away
 * or closes the portals, and starts the cooldown too.
 */
#include "game/powerups/weapons/demon_staff/demon_staff_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/demon_staff/demon_bolt_views.h"
#include "game/powerups/weapons/demon_staff/demon_staff_portal_view.h"
#include "game/powerups/weapons/demon_staff/demon_staff_settings.h"
#include "game/run/player/companions/i_weapon_companions.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

/// The first bolts of every volley veer by these shares of the side speed, and the others at random.
constexpr std::array FirstSideShares{0.0f, 1.0f / 3, -1.0f / 3};
/// The size of a volley whose spray has the whole side speed.
constexpr float FullSprayAmount = 20;

} // namespace

DemonStaffPresenter::DemonStaffPresenter()
    : WeaponPresenter(WeaponId::DemonStaff),
      _bolts(CreatePool<DemonStaffProjectileView>("powerups/weapons/demon_staff/demon_bolt")) {}

void DemonStaffPresenter::Initialize() {
    WeaponPresenter::Initialize();
    // The imp outlasts the hero's death.
    OnMustWithdraw()
        .Filter([this] { return !_model.IsActive() || _model.IsEvolved().Value(); })
        .Subscribe([this] { DeactivateCompanion(); })
        .AddTo(_disposer);
}

void DemonStaffPresenter::ActivateCompanion() {
    if (!_imp)
        _imp = &_companions.WarlockImp(_model, _settings.Imp);
    _imp->Activate();
}

// Keeps the pointer, so that a later ActivateCompanion wakes the same imp instead of asking for
// another.
void DemonStaffPresenter::DeactivateCompanion() {
    if (_imp)
        _imp->Deactivate();
    _model.StartCooldown();
}

// Takes the shot by value, because the coroutine goes on after the caller's reference may be gone.
Task<> DemonStaffPresenter::Volley(ShootDto shot) {
    if (!_model.IsEvolved().Value())
        ActivateCompanion();
    _playerHeroView.Attack();
    // These bolts come on top of the volley and leave at once, without side speed: 4 cursed
    // enemies and a shot of 10 make 14 bolts.
    if (HasUniqueEffect(UniqueEffectType::WarlockDemonStaffDemonicFrenzy)) {
        for (EnemyView* enemy : CursedEnemies())
            SpawnProjectile(shot, 0, enemy);
    }
    std::vector<Handle<EnemyView>> targets;
    if (HasUniqueEffect(UniqueEffectType::WarlockDemonStaffCursedSwarm))
        targets = CursedSwarmTargets(shot.ProjectileAmount);
    // Pads the list with empty handles so that each index of the volley is valid. With 6 bolts and
    // 2 targets, the first two home in and the other four just fly. Handles are resolved at
    // release, as an enemy may be gone by then.
    targets.resize(static_cast<std::size_t>(shot.ProjectileAmount));
    const auto release = [&](int index) {
        SpawnProjectile(shot, GetSideSpeed(index, shot), targets[static_cast<std::size_t>(index)].Get());
    };
    co_await PacedVolley(shot.ProjectileAmount, _settings.DelayBetweenProjectiles, release);
    _model.StartCooldown();
}

EnemyViews DemonStaffPresenter::CursedEnemies() const {
    const auto isCursed = [](const EnemyView& enemy) {
        return EnemyAliveVisibleFilter(enemy) && enemy.Model().IsCursed();
    };
    EnemyViews cursed;
    _targetProvider.GetEnemiesByGenericFilter(cursed, isCursed, 0);
    return cursed;
}

// The amount is cut before the cone is tested, so enemies behind the hero use up places: if 2 of
// the first 5 cursed stand behind, 3 targets remain, even when a sixth stands ahead. A cone of 180
// degrees accepts angles up to 90 to either side.
std::vector<Handle<EnemyView>> DemonStaffPresenter::CursedSwarmTargets(int amount) const {
    const EnemyViews cursed = CursedEnemies();
    std::vector<Handle<EnemyView>> targets;
    for (EnemyView* enemy : cursed | std::views::take(amount)) {
        const float angle = SignedAngle(_playerHeroView.Direction(), enemy->Position() - _playerHeroView.Position());
        if (std::abs(angle) <= _settings.TargetingConeAngle / 2)
            targets.emplace_back(enemy);
    }
    return targets;
}

float DemonStaffPresenter::GetSideSpeed(int index, const ShootDto& shot) const {
    if (index < std::ssize(FirstSideShares))
        return _settings.SideSpeed * FirstSideShares[static_cast<std::size_t>(index)];
    // The spray widens with the radius and the size of the volley. Radius 1 and 10 bolts give 2 /
    // 2 * 10 / 20 = 0.5, so bolts from the fourth on veer by up to half the side speed either way.
    const float width = (shot.Radius + 1) / 2 * static_cast<float>(shot.ProjectileAmount) / FullSprayAmount;
    return _settings.SideSpeed * width * _random.Range(-1.0f, 1.0f);
}

// Reads the hero's position and direction at the moment of release, so a paced volley follows a
// hero who moves or turns.
void DemonStaffPresenter::SpawnProjectile(const ShootDto& shot, float sideSpeed, EnemyView* target) {
    Release(_bolts, _playerHeroView.ShotPosition(), shot).Activate(_playerHeroView.Direction(), sideSpeed, target);
}

DemonStaffEvolutionPresenter::DemonStaffEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionDemonStaff),
      _portals(CreatePool<DemonStaffPortalView>("powerups/weapons/demon_staff/demon_portal")),
      _bolts(CreatePool<DemonStaffPortalProjectileView>("powerups/weapons/demon_staff/demon_portal_bolt")) {}

void DemonStaffEvolutionPresenter::Initialize() {
    WeaponPresenter::Initialize();
    OnMustWithdraw().Subscribe([this] { Deactivate(); }).AddTo(_disposer);
}

Task<> DemonStaffEvolutionPresenter::OpenPortals(ShootDto shot) {
    // The start of a wave fires the staff again, whatever is still open.
    _whileOpen.Clear();
    // Taken after the clearing, so that the waits below belong to this shot and not to the one
    // before.
    const CancellationToken token = _whileOpen.Token();
    const bool surges = HasUniqueEffect(UniqueEffectType::WarlockDemonStaffPortalSurge);
    OpenPortal(shot);
    for (int left = surges ? _settings.PortalSurgePortalCount : 0; left > 0; --left) {
        co_await AwaitSeconds(_settings.PortalData.SpawnDelay, token);
        OpenPortal(shot);
    }
    // Counts from the last opening, which gives that portal its full cycle. With 2 further
    // portals, a delay of 0.25 and a duration of 4, portals open at 0, 0.25 and 0.5, and the shot
    // ends at 4.5.
    co_await AwaitSeconds(shot.Duration, token);
    Deactivate();
}

void DemonStaffEvolutionPresenter::OpenPortal(const ShootDto& shot) {
    const DemonStaffPortalData& data = _settings.PortalData;
    const float distance = _random.Range(data.SpawnRadiusMin, data.SpawnRadiusMax);
    const Vec2 centre = _playerHeroView.Position() + _random.Direction() * distance;
    // Runs long after OpenPortal has returned, hence the copies of centre and shot; data may stay
    // a reference, as it points into the settings. The centre is fixed here, so the portal does
    // not follow the hero.
    const auto release = [this, &data, centre, shot] {
        const Vec2 origin = centre + Vec2::Right() * _random.Range(-data.SpawnOffset, data.SpawnOffset);
        Release(_bolts, origin, shot).SetMovementSpeed(Vec2::FromAngle(data.SpawnAngle) * shot.Speed);
    };
    DemonStaffPortalView& portal = _portals.Spawn(_whileOpen, centre);
    // Has to precede ShootAsync, which takes its token from the enabled state and hides the node
    // at its end.
    portal.SetActive(true);
    portal.ShootAsync(shot.ProjectileAmount, shot.Duration, release).Forget();
}

void DemonStaffEvolutionPresenter::Deactivate() {
    _whileOpen.Clear();
    _model.StartCooldown();
}

void InstallDemonStaff(Container& container) {
    // Bound once under the plain staff's id; both presenters inject these settings.
    BindWeaponSettings<DemonStaffSettings>(container, WeaponId::DemonStaff);
    container.BindInterfacesAsSingleTo<DemonStaffPresenter>();
    container.BindInterfacesAsSingleTo<DemonStaffEvolutionPresenter>();
}

} // namespace brackwold
