/*
 * Fires volleys of snowballs and, apart from the volleys, drops gifts on a timer of its own. Each
 * frame and each snowball go through the same aiming step, which sorts the enemies in range and
 * picks one by turn. The turn is shared: a snowball sets it, the frame update keeps the arm on
 * that turn, and the end of the volley resets it. The installer also binds a small start-up step
 * that sets the holiday loot effect.
 */
#include "game/powerups/weapons/snow_cannon/santa_snow_cannon_presenter.h"

#include "base/frame/frame_loop.h"
#include "game/enemies/views/enemy_view.h"
#include "game/online/i_server_time_provider.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/snow_cannon/santa_gift_mine_view.h"
#include "game/powerups/weapons/snow_cannon/santa_settings.h"
#include "game/powerups/weapons/snow_cannon/santa_snow_cannon_projectile_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

/// Switches Santa's extra loot on for a run that starts in December, by the server's calendar.
class HolidayLooterPresenter final : public IInitializable {
public:
    void Initialize() override {
        constexpr UniqueEffectType Looter = UniqueEffectType::SantaHolidayLooter;
        // Without the skill the effect is left untouched; with it, the effect is set either way,
        // so a run outside December switches it off.
        if (_statModifierPool.UnlockedCoreSkillValue(Looter))
            _statModifierPool.ToggleUniqueEffect(Looter, _serverTime.IsCurrentMonth(Month::December));
    }

private:
    IStatModifierPool& _statModifierPool = Inject();
    IServerTimeProvider& _serverTime = Inject();
};

} // namespace

SantaSnowCannonPresenter::SantaSnowCannonPresenter(WeaponId weaponId, TemplateRef snowball)
    : WeaponPresenter(weaponId),
      _snowballs(CreatePool<SantaSnowCannonProjectileView>(std::move(snowball))),
      _mines(CreatePool<SantaGiftMineView>("powerups/weapons/snow_cannon/gift_mine")) {}

void SantaSnowCannonPresenter::Tick() {
    if (!_model.IsActive() || _playerHealthModel.IsDead().Value())
        return;
    // Comes before the evolution test, so gifts are handled whether or not the weapon has evolved.
    UpdateMineSpawn();
    if (!_model.IsEvolved().Value())
        TryToAim(_turn);
}

Task<> SantaSnowCannonPresenter::Volley(ShootDto shot) {
    _playerHeroView.HumanoidAnimation().SetOverrideAim(BoneMode::Override);
    // The volley has its own copy of the shot, so this factor does not reach the gifts, which get
    // a fresh shot and scale the radius themselves.
    shot.Radius *= _settings.SnowCannonExplosionRadius;
    // A delay of 0.6 at a speed of 1.5 leaves 0.4 s between snowballs. The speed must not be 0.
    co_await PacedVolley(shot.ProjectileAmount, _settings.DelayBetweenShots / shot.Speed,
                         [this, shot](int index) { ShotProjectile(shot, index); });
    // Brings the arm back to the nearest enemy until the next volley.
    _turn = 0;
    _model.StartCooldown();
}

void SantaSnowCannonPresenter::ShotProjectile(const ShootDto& shot, int index) {
    // Stored so that the frames until the next snowball aim at the same turn and do not swing back
    // to the nearest enemy.
    _turn = index;
    _playerHeroView.Attack();
    const Vec2 origin = _playerHeroView.ShotPosition();
    const EnemyView* target = TryToAim(index);
    // With nobody in range the snowball still leaves, straight along the hero's direction.
    Release(_snowballs, origin, shot).FlyTowards(target ? target->Position() : origin + _playerHeroView.Direction());
    PlayShootSound();
}

const EnemyView* SantaSnowCannonPresenter::TryToAim(int turn) {
    const Vec2 hero = _playerHeroView.Position();
    const auto isInRange = [this, hero](const EnemyView& enemy) {
        return EnemyAliveVisibleFilter(enemy) && Distance(hero, enemy.Position()) <= _settings.AimRadius;
    };
    // The list is a member so that its storage can be reused; it must be emptied first, or enemies
    // from the last call could linger.
    _enemiesInRange.clear();
    SortByDistance(_targetProvider.GetEnemiesByGenericFilter(_enemiesInRange, isInRange, 0), hero);
    HumanoidAnimation& animation = _playerHeroView.HumanoidAnimation();
    if (_enemiesInRange.empty()) {
        animation.CancelAim(Side::Right);
        return nullptr;
    }
    // Wraps round when there are more snowballs than enemies: with three in range, turn 4 gives
    // index 1, the second nearest. The empty case has returned above, so the modulo never divides
    // by 0.
    const EnemyView* target = _enemiesInRange[static_cast<std::size_t>(turn) % _enemiesInRange.size()];
    animation.AimAt(Side::Right, target->Position());
    return target;
}

void SantaSnowCannonPresenter::UpdateMineSpawn() {
    const std::optional<float> multiplier = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::SantaGiftMine);
    if (!multiplier)
        return;
    // The clock stands still while the skill is locked, the hero is dead or the weapon is
    // inactive.
    _mineSpawnTimePassed += FrameLoop::Current().DeltaTime();
    if (_mineSpawnTimePassed < _settings.MineSpawnInterval)
        return;
    // Carries the excess over, so that frame lengths do not stretch the interval: 3.02 s against
    // an interval of 3 leaves 0.02 s.
    _mineSpawnTimePassed -= _settings.MineSpawnInterval;
    ShootDto shot = _model.CreateShotDto();
    // The skill's value is a factor on the damage of the cannon's current shot.
    shot.ProjectileDamage *= *multiplier;
    Release(_mines, _playerHeroView.Position(), shot).Activate().Forget();
}

void InstallSnowCannon(Container& container) {
    BindWeaponSettings<SantaSettings>(container, WeaponId::SnowCannon);
    container.BindInterfacesAsSingleTo<HolidayLooterPresenter>();
    BindWeapon<SantaSnowCannonPresenter>(container, WeaponId::SnowCannon, "powerups/weapons/snow_cannon/snowball");
    BindWeapon<SantaSnowCannonPresenter>(container, WeaponId::EvolutionSnowCannon,
                                         "powerups/weapons/snow_cannon/snowball_evolution");
}

} // namespace brackwold
