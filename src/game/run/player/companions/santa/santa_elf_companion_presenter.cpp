/*
 * Builds the elves' stats from the cannon and the settings, and runs an elf on top of the melee
 * behaviour. The model fills its stats once, in its constructor; the presenter then supplies the
 * taunt count, reach and strike that the base class asks for. Strikes and the final explosion both
 * count for the cannon's weapon id.
 */
#include "game/run/player/companions/santa/santa_elf_companion_presenter.h"

#include "base/random/i_random.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/weapons/snow_cannon/santa_settings.h"
#include "game/run/player/companions/santa/santa_elf_companion_view.h"

namespace brackwold {

SantaElfCompanionModel::SantaElfCompanionModel(const IWeaponModel& cannon, const SantaElfData& data)
    : _cannon(cannon), _data(data) {
    // Read once, so a later change of the cannon's base does not reach the elves. A base of 40 and
    // a multiplier of 0.5 give 20.
    const double cannonDamage = cannon.Stats().GetValue(StatType::WeaponDamage)->Base().Value();
    AddStat(StatType::WeaponDamage, cannonDamage * data.DamageMultiplier);
    AddStat(StatType::WeaponArea, data.AttackArea);
    AddStat(StatType::WeaponCooldown, data.AttackCooldown);
    AddStat(StatType::CharacterMovementSpeed, data.MovementSpeed);
}

void SantaElfCompanionModel::AddStat(StatType type, double base) {
    // Each stat has its own allocation, so the pointers kept in _stats stay valid when the vector
    // grows.
    Stat& stat = *_ownedStats.emplace_back(std::make_unique<Stat>(base));
    _statModifierPool.ApplyWeaponModifiers(_cannon.WeaponId(), type, stat, _disposer);
    _stats.Add(type, &stat);
}

SantaElfCompanionPresenter::SantaElfCompanionPresenter(const SantaElfCompanionModel& model)
    : MeleeCompanionPresenter(model, model.Data(), "run/companions/elf_whack"),
      _model(model),
      _elf(View().GetNode().Require<SantaElfCompanionView>()) {}

void SantaElfCompanionPresenter::Deactivate() {
    // Checked before the base class hides the elf, so a second call cannot cause a second
    // explosion.
    if (!IsActive())
        return;
    MeleeCompanionPresenter::Deactivate();
    const IWeaponModel& cannon = _model.WeaponModel();
    // Unlike the elves' own damage, this takes the cannon's value at the moment of the explosion.
    const float damage = _model.Data().ExplosionDamageMultiplier * cannon.GetCurrentEffectValue(StatType::WeaponDamage);
    const float size = _model.Data().ExplosionRadius * cannon.GetCurrentEffectValue(StatType::WeaponArea);
    _explosions.SpawnExplosion("powerups/weapons/snow_cannon/elf_blast", _elf.Position(), damage, size,
                               cannon.WeaponId());
}

void SantaElfCompanionPresenter::ShowTimeLeft(float fraction) {
    _elf.HealthSlider->SetValue(fraction);
}

Vec2 SantaElfCompanionPresenter::SpawnOffset() const {
    return _random.InsideUnitCircle() * _model.Data().RandomSpawnRadius;
}

int SantaElfCompanionPresenter::TauntCount() const {
    return _model.Data().TauntCount;
}

const EnemyTriggerView& SantaElfCompanionPresenter::Reach() const {
    return *_elf.MeleeEnemyTrigger;
}

Task<> SantaElfCompanionPresenter::Attack() {
    return Strike(_model.WeaponModel().WeaponId(), SfxClipType::ImpAttack);
}

} // namespace brackwold
