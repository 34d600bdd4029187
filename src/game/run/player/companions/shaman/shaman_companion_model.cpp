/*
 * Derives a spirit's stats as streams, so that they change by themselves with the staff's level
 * and the hero's stats. Damage, area, cooldown and speed come from a column of the level table and
 * take the weapon's modifiers; health and regeneration are combined from other stats and do not.
 * One toggle, the spirit link effect, holds the boosted state on which regeneration depends.
 */
#include "game/run/player/companions/shaman/shaman_companion_model.h"

#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/app/stats/stat_modifier.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/player/companions/shaman/shaman_data.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

ShamanCompanionModel::ShamanCompanionModel(const IWeaponModel& staff, const ShamanCompanionData& data)
    : _staff(staff), _data(data) {
    using Columns = ShamanCompanionStatsData;
    AddModifiedStat(StatType::WeaponDamage, &Columns::Damage);
    AddModifiedStat(StatType::WeaponArea, &Columns::AttackArea);
    Stat& cooldown = AddModifiedStat(StatType::WeaponCooldown, &Columns::AttackCooldown, CreateCooldownStatFunction());
    Stat& speed = AddModifiedStat(StatType::CharacterMovementSpeed, &Columns::MovementSpeed);
    // Looked up once, at construction. A link of 0.2 adds a modifier of -0.2 to the cooldown and
    // one of 0.2 to the speed, so both make a boosted spirit faster.
    if (const auto link = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::ShamanSpiritLink)) {
        AddSpiritLink(cooldown, -*link);
        AddSpiritLink(speed, *link);
    }
    AddHealthStats();
    // The factory receives this model, so it comes last, when all the stats are in place.
    _health = &_healthFactory.Create(*this, _disposer);
}

Stat& ShamanCompanionModel::AddStat(StatType type, const Observable<double>& base, Stat::CustomFunction custom) {
    // The stat lives on the heap because _stats, the callers and the log subscription keep its
    // address while _ownedStats grows.
    Stat& stat = *_ownedStats.emplace_back(std::make_unique<Stat>(base, std::move(custom)));
    _stats.Add(type, &stat);
    return stat;
}

Stat& ShamanCompanionModel::AddModifiedStat(StatType type, float ShamanCompanionStatsData::* column,
                                            Stat::CustomFunction custom) {
    // Levels count from 1 and rows from 0, so level 3 reads row 2. Row clamps the index, so level
    // 0 reads row 0 as well.
    const auto baseAt = [this, column](int level) -> double { return _data.Row(level - 1).*column; };
    Stat& stat = AddStat(type, _staff.Level().Map(baseAt), std::move(custom));
    _statModifierPool.ApplyWeaponModifiers(WeaponId(), type, stat, _disposer);
    ReportChanges(type, stat);
    return stat;
}

void ShamanCompanionModel::ReportChanges(StatType type, const Stat& stat) {
    // Pairwise needs two values before it emits, so the starting value is not reported, only the
    // changes after it.
    stat.Current()
        .Pairwise()
        .Subscribe([this, type, &stat](const std::pair<double, double>& change) {
            // Leaves before the text is built, so a disabled log costs no formatting.
            if (!_logger.IsEnabled())
                return;
            std::string report = fmt::format("{} {} Changed from {:.3f} to  {:.3f}\n{:.3f} Base", _data.Type, type,
                                             change.first, change.second, stat.Base().Value());
            for (const StatModType kind : EnumValues<StatModType>()) {
                for (const StatModifierPtr& modifier : stat.Modifiers(kind))
                    report += fmt::format("\n{:.3f} {} Modifier from {}", modifier->Current().Value(), kind,
                                          modifier->Source());
            }
            _logger.Log("{}", report);
        })
        .AddTo(_disposer);
}

void ShamanCompanionModel::AddHealthStats() {
    const auto health = [this](int level, double heroHealth) { return _data.Row(level).HpMultiplier * heroHealth; };
    AddStat(StatType::CharacterHealth,
            CombineLatest(health, _staff.Level(), _playerStats.Get(StatType::CharacterHealth).Current()));

    // Decided once, at construction: the staff must have no evolution left and the effect must be
    // present by then.
    const bool healsMore = !_staff.WeaponData().CanEvolve() &&
                           _statModifierPool.HasUniqueEffect(UniqueEffectType::SpiritShamanCompanionHeal);
    const double factor = healsMore ? 1 + _shamanData.CompanionHealIncrease : 1;
    // With an increase of 0.5 the factor is 1.5, so a staff rate of 2 gives 3 while boosted, and 0
    // otherwise.
    const auto regeneration = [factor](bool isBoosted, double rate) { return isBoosted ? rate * factor : 0; };
    AddStat(
        StatType::CharacterHealthRegen,
        CombineLatest(regeneration, IsBoosted(), _staff.Stats().GetValue(StatType::CharacterHealthRegen)->Current()));
}

void ShamanCompanionModel::AddSpiritLink(Stat& stat, float value) {
    const auto modifier =
        std::make_shared<ToggleableStatModifier>(value, StatModType::PercentMultiply, false, 0, "SpiritLink");
    stat.AddModifier(modifier, _disposer);
    // Joins the shared toggle, so that SetBoosted switches the cooldown and speed modifiers
    // together. Without the skill the toggle holds no modifiers but still carries the boosted
    // state.
    _spiritLinkEffect.Add(modifier);
}

const ShamanCompanionStatsData& ShamanCompanionModel::Row() const {
    return _data.Row(_staff.Level().Value() - 1);
}

WeaponId ShamanCompanionModel::WeaponId() const {
    return _staff.WeaponId();
}

int ShamanCompanionModel::TauntCount() const {
    return Row().TauntCount;
}

float ShamanCompanionModel::ReviveCooldown() const {
    return Row().ReviveCooldown;
}

// Without the skill the share is 0, which the presenter takes as nothing to reflect.
float ShamanCompanionModel::ReflectDamage() const {
    return _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::ShamanThornSkin).value_or(0);
}

void ShamanCompanionModel::ApplyDamage(float damage) {
    // With a maximum of 100 and a share of 0.3, a hit of 50 is passed on as 30, and a hit of 20
    // stays 20.
    _health->ApplyDamage(std::min(damage, _health->MaxHealth() * _shamanData.CompanionMaxHpPercentAsReceivedDamage));
}

} // namespace brackwold
