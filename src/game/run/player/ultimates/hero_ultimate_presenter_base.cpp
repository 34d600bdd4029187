/*
 * Binds an ultimate to its hero and runs what the heroes' ultimates share: setting up the charge
 * bar, earning charge, telling hits apart and ticking the active phase. The starter creates the
 * presenter and calls Start, which sets up the charge model, lets the subclass pick its charge
 * sources, and only then follows the active flag. From there the charge model leads: its flag
 * drives SetUltimateActive and gates TickActive, while charge flows back to it through
 * IncrementCharge. Subscriptions made here last as long as the injected disposer; what belongs to
 * one active phase goes into a second disposer, cleared at each change of the flag.
 */
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

#include "base/frame/frame_loop.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_direction_model.h"
#include "game/run/player/i_player_model.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

namespace {

/// Starts one ultimate if the run is its hero's. Carrying another hero's weapon does not bring that hero's ultimate.
class UltimateStarter final : public IInitializable {
public:
    UltimateStarter(HeroId owner, UltimateFactory create) : _owner(owner), _create(create) {}

    // Without the first weapon in the pool nothing is created, because the presenter's constructor
    // looks that weapon up there.
    void Initialize() override {
        if (_hero.Id() == _owner && _powerUps.Weapons().ContainsKey(_hero.InitialWeapon()))
            _create(_container).Start();
    }

private:
    Container& _container = Inject();
    const IHeroModel& _hero = Inject();
    const IPowerUpsPool& _powerUps = Inject();
    HeroId _owner;
    UltimateFactory _create;
};

IWeaponModel& FirstWeapon(const IHeroModel& hero, const IPowerUpsPool& powerUps) {
    return powerUps.Weapon(hero.InitialWeapon());
}

// Takes the first core skill that is marked as an ultimate and also carries a unique effect. A
// hero bound with BindUltimate must have one, or the presenter's constructor throws.
const IHeroCoreSkillModel& UltimateSkill(const IHeroModel& hero) {
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills()) {
        if (skill->EffectData().IsUltimate() && skill->EffectData().EffectData.IsUniqueEffect())
            return *skill;
    }
    throw std::runtime_error("Hero ultimate effect is not defined");
}

UniqueEffectType EffectOf(const IHeroCoreSkillModel& skill) {
    return skill.EffectData().EffectData.UniqueEffectType;
}

} // namespace

void BindUltimate(Container& container, HeroId hero, UltimateFactory create) {
    container.BindInterfacesAsSingleTo<UltimateStarter>(hero, create);
}

HeroUltimatePresenterBase::HeroUltimatePresenterBase()
    : _weaponModel(FirstWeapon(Inject(), Inject())), _skill(UltimateSkill(Inject())) {}

void HeroUltimatePresenterBase::Start() {
    _chargedEffectModel.Setup(_effectsConfig.ChargedEffects.GetValue(EffectOf(_skill)), IsUnlocked());
    // Must come before the subscription below, so that the subclass is ready when
    // SetUltimateActive first reaches it.
    Initialize();
    _tickables.Add(*this).AddTo(_disposer);
    const auto follow = [this](bool isActive) {
        // Cleared before the call, not after it: SetUltimateActive(true) fills this disposer for
        // the new phase, and a later clear would drop what it has just added.
        _whileActive.Clear();
        SetUltimateActive(isActive);
    };
    _chargedEffectModel.IsActive().Subscribe(follow).AddTo(_disposer);
}

void HeroUltimatePresenterBase::Tick() {
    // Overrides can count on a time step above zero.
    if (IsActive() && _frames.DeltaTime() > 0)
        TickActive(_frames.DeltaTime());
}

void HeroUltimatePresenterBase::IncrementCharge(int amount) {
    _chargedEffectModel.Charge(static_cast<float>(amount));
}

// The filter must not be empty, as it is called unchecked; only ChargeOnKills takes an empty one.
// A hit that passes earns the same amount however much damage it did.
void HeroUltimatePresenterBase::ChargeOnHits(DamageFilter counts, int amount) {
    const auto charge = [this, counts = std::move(counts), amount](const EnemyDamagedEvent& hit) {
        if (counts(hit))
            IncrementCharge(amount);
    };
    _gameEventsModel.OnEnemyDamaged().Subscribe(charge).AddTo(_disposer);
}

void HeroUltimatePresenterBase::ChargeOnPrimaryHits() {
    ChargeOnHits([this](const EnemyDamagedEvent& hit) { return IsPrimaryHit(hit); });
}

void HeroUltimatePresenterBase::ChargeOnKills(DamageFilter counts) {
    const auto charge = [this, counts = std::move(counts)](const EnemyDiedEvent& death) {
        if (!counts || counts(death.DamagedEvent))
            IncrementCharge();
    };
    _gameEventsModel.OnEnemyDied().Subscribe(charge).AddTo(_disposer);
}

void HeroUltimatePresenterBase::ChargeOnStatusEffect(StatusEffectType type) {
    const auto charge = [this, type](StatusEffectType applied) {
        if (applied == type)
            IncrementCharge();
    };
    _gameEventsModel.OnEnemyStatusEffectApplied().Subscribe(charge).AddTo(_disposer);
}

bool HeroUltimatePresenterBase::IsPrimaryHit(const EnemyDamagedEvent& hit) const {
    return hit.Source == DamageSourceType::WeaponPrimary && IsWeaponHit(hit);
}

bool HeroUltimatePresenterBase::IsWeaponHit(const EnemyDamagedEvent& hit) const {
    return hit.IsWeaponDamage() && _weaponModel.WeaponData().IsWeaponOrEvo(hit.WeaponId);
}

bool HeroUltimatePresenterBase::IsActive() const {
    return _chargedEffectModel.IsActive().Value();
}

// Asked of the pool at each call, so the answer can change during a run, whereas Setup got the one
// from the start.
bool HeroUltimatePresenterBase::IsUnlocked() const {
    return _statModifierPool.HasUniqueEffect(EffectOf(_skill));
}

float HeroUltimatePresenterBase::SkillValue() const {
    return _skill.EffectValue();
}

void HeroUltimatePresenterBase::ToggleUltimateEffect(bool isEnabled) {
    _statModifierPool.ToggleUniqueEffect(EffectOf(_skill), isEnabled);
}

void HeroUltimatePresenterBase::TakeOverFacing(bool isTaken) {
    // Only a change has an effect: letting go of a facing that was not taken does not turn the
    // hero.
    if (isTaken == _playerModel.IsAutoControlled())
        return;
    _playerModel.SetAutoControlled(isTaken);
    if (!isTaken)
        _playerHeroView.SetCharacterMovementAngle(static_cast<float>(_directionModel.MovementAngleDirection().Value()));
}

void HeroUltimatePresenterBase::SpinHero(float degrees) {
    // Wraps at a full turn: 350 plus 20 gives 10. The remainder keeps its sign, so turning the
    // other way gives angles down to just above -360. The angle is not reset between phases.
    _spinAngle = std::fmod(_spinAngle + degrees, 360.0f);
    _playerHeroView.SetCharacterMovementAngle(_spinAngle);
}

} // namespace brackwold
