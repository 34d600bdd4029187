/*
 * Answers each shot with a paced volley of swings and, on every so many shots, a whirlwind on top.
 * Both go through one helper, which takes a slash from the given pool, hangs it on the hero's
 * pivot, tints it and plays it. The tint follows the forge choice first and the weapon's evolution
 * second. The shot counter belongs to the presenter, so the sword and its evolution count apart.
 */
#include "game/powerups/weapons/sword/sword_presenter.h"

#include "base/random/i_random.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/slash_view.h"
#include "game/powerups/weapons/sword/sword_hit_rule.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float SecondsBetweenSwings = 0.1f;
/// The sword's first clips are its swings, and the next is the whirlwind.
constexpr int SwingSounds = 2;
constexpr int WhirlwindSound = 2;
/// The forge level that chooses the edge, counted from 0.
constexpr int EdgeLevel = 1;

} // namespace

SwordPresenter::SwordPresenter(WeaponId weaponId, const TemplateRef& swing)
    : WeaponPresenter(weaponId),
      _swings(CreatePool<SlashView>(swing)),
      _whirlwinds(CreatePool<SlashView>("powerups/weapons/sword/sword_whirlwind")) {}

void SwordPresenter::Shoot(const ShootDto& shot) {
    // Counts shots, not swings, and must rise before the whirlwind test, which would otherwise
    // pass on the first shot with a count of 0.
    ++_shootCount;
    _playerHeroView.Attack();
    // The volley is not awaited, so the whirlwind and the cooldown start without waiting for the
    // last swing. The lambda therefore needs its own copy of the shot.
    PacedVolley(shot.ProjectileAmount, SecondsBetweenSwings, [this, shot](int index) {
        // Even swings are mirrored and odd ones are not, so the strokes alternate from side to
        // side.
        Swing(_swings, shot, index % 2 == 0);
        _audioService.PlaySfx(SfxClipType::SwordShoot, _random.Next(0, SwingSounds));
    }).Forget();
    TryWhirlwind(shot);
    _model.StartCooldown();
}

void SwordPresenter::TryWhirlwind(ShootDto shot) {
    const std::optional<float> strength = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::KnightWhirlwind);
    // An interval of 5 gives a whirlwind on shots 5, 10 and 15. The test for 0 must stand before
    // the modulo, which would divide by it.
    if (!strength || _settings.WhirlwindInterval <= 0 || _shootCount % _settings.WhirlwindInterval != 0)
        return;
    // The shot came by value, so the swings keep their own damage.
    shot.ProjectileDamage *= *strength;
    Swing(_whirlwinds, shot, false);
    _audioService.PlaySfx(SfxClipType::SwordShoot, WhirlwindSound);
    Announce(ScriptLocalization::swordwhirlwind_name());
}

void SwordPresenter::Swing(IViewPool<SlashView>& pool, const ShootDto& shot, bool isMirrored) {
    SlashView& slash = Release(pool, {}, shot);
    // Hanging from the pivot, the slash follows the hero while it plays.
    slash.GetNode().SetParent(&_playerHeroView.CharacterPivot());
    slash.SetColor(_settings.Colors.GetValue(ForgedColor()));
    slash.Play(isMirrored).Forget();
}

SwordParticleColor SwordPresenter::ForgedColor() const {
    // The evolution reads the plain sword's forge levels too, so a choice made there colours both.
    const auto& options = _collectionPersistence.GetWeapon(WeaponId::Sword).WeaponsmithLevels();
    // The choice counts once at least two levels exist: 0 gives red, and any other option blue.
    if (options.Count() > EdgeLevel)
        return options[EdgeLevel] == 0 ? SwordParticleColor::Red : SwordParticleColor::Blue;
    return _model.WeaponId() == WeaponId::EvolutionSword ? SwordParticleColor::Blue : SwordParticleColor::Default;
}

void InstallSword(Container& container) {
    BindWeaponSettings<SwordSettings>(container, WeaponId::Sword);
    container.BindInterfacesAsSingleTo<SwordHitRule, IWeaponHitRule>();
    BindWeapon<SwordPresenter>(container, WeaponId::Sword, "powerups/weapons/sword/sword_swing");
    BindWeapon<SwordPresenter>(container, WeaponId::EvolutionSword, "powerups/weapons/sword/sword_swing_evolution");
}

} // namespace brackwold
