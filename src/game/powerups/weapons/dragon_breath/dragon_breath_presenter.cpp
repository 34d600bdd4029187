/*
 * Lights a flame on the hero for the shot's duration and lets Tick burn the time down, put the
 * flame out and start the cooldown. The evolved form builds on this: its Shoot also sends out
 * dragons with a scaled copy of the shot, and a breath that runs its full time may leave a line of
 * fires. Whether the flame's view is active serves as the mark of a breath under way.
 */
#include "game/powerups/weapons/dragon_breath/dragon_breath_presenter.h"

#include "base/frame/frame_loop.h"
#include "game/powerups/areas/i_burning_area_spawner.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/dragon_breath_view.h"
#include "game/run/player/companions/dragon/i_dragon_whelp.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_weapon_references.h"

namespace brackwold {

DragonBreathPresenter::DragonBreathPresenter(WeaponId weaponId, const TemplateRef& flame)
    : WeaponPresenter(weaponId),
      _view(InstantiateOnHero(_scope, flame, HeroMount::Pivot).Require<DragonBreathView>()) {}

bool DragonBreathPresenter::IsOutOfPlay() const {
    return _playerHealthModel.IsDead().Value() || !_model.IsActive();
}

void DragonBreathPresenter::Shoot(const ShootDto& shot) {
    _activeTimeLeft = shot.Duration;
    _view.Ignite(shot, _settings.RateOfFire);
}

// An inactive view means no breath is under way, so the cooldown is started once for each breath
// and not again on later frames.
void DragonBreathPresenter::Tick() {
    if (!_view.IsActive())
        return;
    _activeTimeLeft -= FrameLoop::Current().DeltaTime();
    if (_activeTimeLeft > 0 && !IsOutOfPlay())
        return;
    _view.Deactivate();
    _model.StartCooldown();
    // Tells a breath that ran out from one cut short by death or an inactive weapon; both start
    // the cooldown, but just the first leads to OnBreathSpent.
    if (!IsOutOfPlay())
        OnBreathSpent(_view.Dto());
}

DragonBreathEvolutionPresenter::DragonBreathEvolutionPresenter()
    : DragonBreathPresenter(WeaponId::EvolutionDragonBreath, "powerups/weapons/dragon_breath/dragon_breath_evolution") {
}

void DragonBreathEvolutionPresenter::Initialize() {
    DragonBreathPresenter::Initialize();
    OnMustWithdraw().Subscribe([this] { DismissDragons(); }).AddTo(_disposer);
}

void DragonBreathEvolutionPresenter::Shoot(const ShootDto& shot) {
    DragonBreathPresenter::Shoot(shot);
    // The flame lit above is put out by the next Tick in this case, but dragons have no such timer
    // here, so they must not be sent out.
    if (IsOutOfPlay())
        return;
    ShootDto dragonShot = shot;
    dragonShot.ProjectileDamage *= _settings.CompanionDamageMultiplier;
    // Makes just the dragons that are still lacking; later shots activate the same ones again with
    // the new damage.
    while (_dragons.size() < _settings.CompanionLocations.size())
        _dragons.push_back(&InstantiateTemplateForComponent<IDragonWhelp>(_scope, "run/companions/whelp"));
    for (std::size_t index = 0; index < _dragons.size(); ++index)
        _dragons[index]->Activate(dragonShot, _settings.CompanionLocations[index]);
}

void DragonBreathEvolutionPresenter::DismissDragons() {
    for (IDragonWhelp* dragon : _dragons)
        dragon->Dismiss();
}

void DragonBreathEvolutionPresenter::OnBreathSpent(const ShootDto& shot) {
    // The flag is read once, when the presenter is built, so an effect gained afterwards does not
    // change it.
    if (!_isDragonDestructionActive)
        return;
    const DragonDestructionSettings& fires = _settings.DragonDestruction;
    const StatusEffectDto burn = fires.StatusEffect.ToDto(shot.ProjectileDamage);
    for (int number = 1; number <= fires.FireAmount; ++number) {
        // Counts from 1 to keep the first fire off the hero: 3 fires with a spacing of 2 lie 2, 4
        // and 6 units ahead.
        const Vec2 offset = _playerHeroView.Direction() * (static_cast<float>(number) * fires.FireSpacing);
        _burningAreaSpawner.Spawn(_playerHeroView.Position() + offset, shot.WeaponId, shot.Radius, fires.FireDuration,
                                  burn, false);
    }
}

void InstallDragonBreath(Container& container) {
    BindWeaponSettings<DragonBreathSettings>(container, WeaponId::DragonBreath);
    BindWeapon<DragonBreathPresenter>(container, WeaponId::DragonBreath,
                                      "powerups/weapons/dragon_breath/dragon_breath");
    container.BindInterfacesAsSingleTo<DragonBreathEvolutionPresenter>();
}

} // namespace brackwold
