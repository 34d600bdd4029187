/*
 * Runs a timed volley of frost blasts, and for the evolution hands the work to a companion
 * instead. The volley is a coroutine that starts the cooldown after its last blast, so its own
 * length adds to the time between volleys. The evolution creates its companion at the first shot,
 * wakes it on each shot and puts it to rest when a level change leaves the weapon inactive.
 */
#include "game/powerups/weapons/ice_gauntlet/ice_gauntlet_presenter.h"

#include "base/tasks/waits.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/run/player/companions/frost_wizard/frost_wizard_companion_data.h"
#include "game/run/player/companions/i_weapon_companions.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_config.h"

namespace brackwold {

namespace {

/// How much sooner each pair of blasts follows than the first.
constexpr float HastePerPair = 0.5f;

} // namespace

IceGauntletPresenter::IceGauntletPresenter()
    : WeaponPresenter(WeaponId::IceGauntlet),
      _blasts(CreatePool<IceGauntletView>("powerups/weapons/ice_gauntlet/frost_blast")) {}

Task<> IceGauntletPresenter::Volley(ShootDto shot) {
    // The volley owns its copy of the shot, so the chance set here holds for all its blasts and
    // leaves the caller's shot alone.
    if (std::optional<StatusEffectDto>& freeze = shot.StatusEffects[StatusEffectType::Freeze])
        freeze->EffectChance = static_cast<float>(_playerStats.Get(StatType::IceGauntletFreezeChance).Value());
    for (int index = 0; index < shot.ProjectileAmount; ++index) {
        const int pair = index / 2;
        // Only odd indices wait, so a backward blast and the next pair's forward one leave
        // together. Indices 1, 3 and 5 wait the full delay, then 1/1.5 and 1/2 of it.
        if (index % 2 == 1)
            co_await AwaitSeconds(_playerConfig.RandomDelayWithinShoot / (1 + HastePerPair * static_cast<float>(pair)));
        Blast(shot, index);
    }
    _model.StartCooldown();
}

void IceGauntletPresenter::Blast(const ShootDto& shot, int index) {
    const int pair = index / 2;
    const bool isForwards = index % 2 == 0;
    // Pairs 0 to 3 start 0, 1, -2 and 3 units along the hero's direction, and both blasts of a
    // pair share that start.
    const Vec2 offset = _playerHeroView.Direction() * static_cast<float>(pair % 2 == 1 ? pair : -pair);
    IceGauntletView& blast = Release(_blasts, _playerHeroView.Position() + offset, shot);
    blast.SetRotation(static_cast<float>(_playerHeroView.CharacterMovementAngle() + (isForwards ? 0 : 180)));
    blast.Shoot().Forget();
    if (isForwards) {
        PlayShootSound();
        _playerHeroView.Attack();
    }
}

void IceGauntletEvolutionPresenter::Initialize() {
    WeaponPresenter::Initialize();
    // Tied to the disposer, so the subscription ends with it.
    _model.Level().Filter([this] { return !_model.IsActive(); }).Subscribe([this] { Deactivate(); }).AddTo(_disposer);
}

void IceGauntletEvolutionPresenter::Shoot(const ShootDto& /*shot*/) {
    // The companion is kept after it is deactivated, and later shots wake the same one.
    if (!_companion)
        _companion = &_companions.FrostWizard(_model, _data);
    _companion->Activate();
}

void IceGauntletEvolutionPresenter::Deactivate() {
    if (_companion)
        _companion->Deactivate();
    _model.StartCooldown();
}

void InstallIceGauntlet(Container& container) {
    BindWeaponSettings<FrostWizardCompanionData>(container, WeaponId::EvolutionIceGauntlet);
    container.BindInterfacesAsSingleTo<IceGauntletPresenter>();
    container.BindInterfacesAsSingleTo<IceGauntletEvolutionPresenter>();
}

} // namespace brackwold
