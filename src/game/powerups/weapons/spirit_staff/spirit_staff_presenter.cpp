/*
 * Summons the spirit animals and their circle on a shot, and takes both away when the weapon must
 * be dismissed. The base class holds the shared steps, while the two staffs supply their animals
 * and their own test for dismissal. That test is used twice: to filter the withdrawal signal, and
 * to turn down a shot that comes when the staff should be gone. The cooldown starts at dismissal
 * and not at the shot.
 */
#include "game/powerups/weapons/spirit_staff/spirit_staff_presenter.h"

#include "base/reactive/combine.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/powerups/weapons/spirit_staff/spirit_staff_view.h"
#include "game/run/player/companions/i_weapon_companions.h"
#include "game/run/player/companions/shaman/shaman_data.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_hit_dto.h"

namespace brackwold {

SpiritStaffPresenterBase::SpiritStaffPresenterBase(WeaponId weaponId, const TemplateRef& circle)
    : WeaponPresenter(weaponId), _circle(AttachToHero(circle).Require<SpiritStaffView>()) {}

void SpiritStaffPresenterBase::Initialize() {
    WeaponPresenter::Initialize();
    // The signal alone is not enough, since a staff may choose to stay. The call is virtual, so
    // the evolution's second circle goes too.
    OnMustWithdraw().Filter([this] { return MustDismiss(); }).Subscribe([this] { Deactivate(); }).AddTo(_disposer);
}

void SpiritStaffPresenterBase::Summon(const ShootDto& shot, const std::vector<ShamanCompanionData>& animals) {
    // The animals are made once and then reused, so a later shot cannot change which ones there
    // are or double the subscription to their boosts.
    if (_companions.empty())
        CreateCompanions(animals);
    for (ISpiritAnimal* companion : _companions)
        companion->Activate();
    _circle.Initialize(shot.Radius);
}

void SpiritStaffPresenterBase::CreateCompanions(const std::vector<ShamanCompanionData>& animals) {
    std::vector<Observable<bool>> boosts;
    for (const ShamanCompanionData& animal : animals) {
        ISpiritAnimal& companion = _weaponCompanions.SpiritAnimal(_model, animal, _circle);
        // A borrowed pointer: the list does not own the animals.
        _companions.push_back(&companion);
        boosts.push_back(companion.IsBoosted());
    }
    // The glow stays on while at least one animal is boosted, so one that leaves the circle does
    // not put it out for the others.
    CombineLatestValuesIsAnyTrue(boosts)
        .Subscribe([this](bool isAnyBoosted) { _circle.SetHeroGlowing(isAnyBoosted); })
        .AddTo(_disposer);
}

void SpiritStaffPresenterBase::Deactivate() {
    for (ISpiritAnimal* companion : _companions)
        companion->Deactivate();
    _circle.Deactivate();
    _model.StartCooldown();
}

SpiritStaffPresenter::SpiritStaffPresenter()
    : SpiritStaffPresenterBase(WeaponId::SpiritStaff, "powerups/weapons/spirit_staff/spirit_circle") {}

void SpiritStaffPresenter::Initialize() {
    SpiritStaffPresenterBase::Initialize();
    // Tested once, here: gaining the effect later would not add the subscription.
    if (HasUniqueEffect(UniqueEffectType::SpiritShamanCompanionTeleportOnDamage))
        _playerHeroView.OnDamaged().Subscribe([this] { OnPlayerDamaged(); }).AddTo(_disposer);
}

void SpiritStaffPresenter::Shoot(const ShootDto& shot) {
    // Otherwise a late shot would bring the animals back after their dismissal.
    if (!MustDismiss())
        Summon(shot, _data.Companions);
}

void SpiritStaffPresenter::OnPlayerDamaged() {
    if (_teleportCooldownTimer.IsRunning().Value())
        return;
    ISpiritAnimal* closest = nullptr;
    for (ISpiritAnimal* companion : _companions) {
        if (companion->IsAlive() && (!closest || companion->DistanceToPlayer() < closest->DistanceToPlayer()))
            closest = companion;
    }
    // The closest living animal decides for all. With a minimum of 3, one at distance 2 means that
    // nobody leaps, even if another is 10 away.
    if (!closest || closest->DistanceToPlayer() < _data.MinTeleportDistance)
        return;
    closest->TeleportToPlayer();
    // Starts after a real leap, so a hit that moves nobody does not use up the cooldown.
    _teleportCooldownTimer.StartFromNow(_data.TeleportCooldown);
}

SpiritStaffEvolutionPresenter::SpiritStaffEvolutionPresenter()
    : SpiritStaffPresenterBase(WeaponId::EvolutionSpiritStaff, "powerups/weapons/spirit_staff/spirit_circle"),
      _damageCircle(AttachToHero("powerups/weapons/spirit_staff/spirit_grove").Require<DamageAuraView>()) {}

void SpiritStaffEvolutionPresenter::Shoot(const ShootDto& shot) {
    if (MustDismiss())
        return;
    Summon(shot, _data.EvolutionCompanions);
    // A copy, because the animals' circle keeps the plain radius and the shot itself is const.
    ShootDto wider = shot;
    wider.Radius *= _data.EvoRadius;
    _damageCircle.Initialize(wider);
}

void SpiritStaffEvolutionPresenter::Deactivate() {
    // The base class also starts the cooldown, so it must not be started again here.
    SpiritStaffPresenterBase::Deactivate();
    _damageCircle.Deactivate();
}

void InstallSpiritStaff(Container& container) {
    BindWeaponSettings<ShamanData>(container, WeaponId::SpiritStaff);
    container.BindInterfacesAsSingleTo<SpiritStaffPresenter>();
    container.BindInterfacesAsSingleTo<SpiritStaffEvolutionPresenter>();
}

} // namespace brackwold
