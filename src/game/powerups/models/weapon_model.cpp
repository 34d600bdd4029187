/*
 * Runs a weapon from tuning to published shot. The stats follow the level and the modifier pool,
 * and a shot copies their values at the moment it is built. UpdateCooldown counts the clock down
 * and calls Shoot, which stops the clock, builds and aims the shot, and publishes it to the
 * weapon's own subscribers and then to the run's events. The clock runs again only after
 * StartCooldown.
 */
#include "game/powerups/models/weapon_model.h"

#include "base/random/i_random.h"
#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/app/stats/upgradeable_stat.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/models/shot_aim_strategy.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {
namespace {

/// Seconds.
constexpr float MinCooldown = 0.1f;
/// Seconds. A clock this close to its end has run out: sums of frame times miss an exact end by a little.
constexpr double ClockTolerance = 1e-5;

} // namespace

WeaponModel::WeaponModel(const brackwold::WeaponData& data, int level, IShotAimStrategy& aim)
    : PowerUpModel(data, level), _data(data), _aim(aim) {
    _logger.SetTag(fmt::format("{} WeaponModel", data.WeaponId));
    CreateStats();
    CreateStatusEffects();
    // Has to come after CreateStats, because it watches the stats that exist at the time of the
    // call.
    if (data.ReinitializeOnUpgrade)
        RefireOnStatChanges();
}

void WeaponModel::CreateStats() {
    for (const StatType type : _data.Stats.Keys()) {
        // Left out here because it is added below for every weapon, from the hero instead of the
        // weapon's levels.
        if (type == StatType::CriticalHitChance)
            continue;
        const auto baseAt = [this, type](int level) -> double {
            // An unpicked weapon has a base of 0, and a level past the end reads the last entry.
            return level < 0 ? 0 : _data.UpgradeLevels[std::min(level, _data.LastLevel())].GetStatValue(type);
        };
        const auto floor = type == StatType::WeaponCooldown ? CreateUpgradeableCooldownStatFunction() : nullptr;
        AddStat(type, std::make_unique<UpgradeableStat>(Level(), baseAt, floor));
    }
    // Takes the hero's base and not the modified value; the weapon's own modifiers are applied in
    // AddStat. It is read once and does not follow the level.
    const double criticalHitChance = _playerStats.Get(StatType::CriticalHitChance).Base().Value();
    AddStat(StatType::CriticalHitChance, std::make_unique<Stat>(criticalHitChance));
}

void WeaponModel::AddStat(StatType type, std::unique_ptr<IStat> stat) {
    _modifiers.ApplyWeaponModifiers(_data.WeaponId, type, *stat, _disposer);
    // Bonuses to extra projectiles act on the same stat as the amount itself, chosen by the
    // weapon's damage type.
    if (type == StatType::ProjectileAmount) {
        const StatType extra = IsPhysical() ? StatType::ExtraProjectilesPhysical : StatType::ExtraProjectilesMagical;
        _modifiers.ApplyWeaponModifiers(_data.WeaponId, extra, *stat, _disposer);
    }
    _report.Watch(std::string(EnumName(type)), *stat);
    // The raw pointer stays valid after the move, since only the owning pointer changes hands and
    // the stat keeps its address.
    _stats.Add(type, stat.get());
    _ownedStats.push_back(std::move(stat));
}

void WeaponModel::CreateStatusEffects() {
    for (const StatusEffectData& listed : _data.StatusEffects) {
        const std::optional<StatusEffectData> effect = WeaponStatusEffect::Resolve(listed, _modifiers);
        if (!effect)
            continue;
        // Comparing with exactly 1 logs the problem once per type: a third effect of that type
        // finds 2 and stays silent. The duplicate is still added.
        if (std::ranges::count(_statusEffects, effect->Type, &WeaponStatusEffect::Type) == 1)
            _logger.Error("Weapon has more than 1 active {} status effect (not supported)", effect->Type);
        // The list never moves its elements, so the modifiers and the report can stay attached to
        // the stats inside this one.
        const WeaponStatusEffect& added = _statusEffects.emplace_back(*effect, _data.WeaponId, _modifiers, _disposer);
        _report.Watch(fmt::format("{} Duration", added.Type()), added.Duration());
    }
}

void WeaponModel::RefireOnStatChanges() {
    // Sampling per frame merges changes: an upgrade that alters three stats in one frame causes
    // one shot, not three.
    CombineEachNonAlloc(_ownedStats, [](const auto& stat) -> Observable<double> { return stat->Current(); })
        .SamplePerFrame()
        .Filter([this] { return CanFire(); })
        .Subscribe([this] { Shoot(); })
        .AddTo(_disposer);
}

void WeaponModel::CountPick() {
    if (IsPlayground(_levelModel.GameMode()))
        return;
    ReactiveProperty<int>& timesPicked = _collection.GetWeapon(_data.WeaponId).TimesPicked();
    timesPicked.Set(timesPicked.Value() + 1);
}

void WeaponModel::Upgrade() {
    // Asked before the level rises, since afterwards the weapon is active and the first pick could
    // not be told from a later upgrade.
    if (!IsActive())
        CountPick();
    PowerUpModel::Upgrade();
}

void WeaponModel::Disable() {
    PowerUpModel::Disable();
    // Otherwise a weapon picked again could stay silent, as CanFire turns down an evolved weapon
    // unless its tuning lets it continue.
    _isEvolved.Set(false);
}

bool WeaponModel::IsUnlocked() const {
    return _collection.GetWeapon(_data.WeaponId).Unlocked().Value();
}

std::string WeaponModel::GetLocalizedDescription() const {
    return _data.LocalizedDescription(_levelModel.GameMode() == GameMode::GuildMission ? 0 : NextLevel());
}

void WeaponModel::UpdateCooldown(float deltaTime) {
    if (deltaTime <= 0 || !_cooldownInProgress || !CanFire())
        return;
    double elapsed = deltaTime;
    // The stat scales the time that passes: at 1.5, a frame of 0.02 seconds counts as 0.03.
    if (_data.ClockRunsWith)
        elapsed *= _playerStats.Get(*_data.ClockRunsWith).Value();
    // What is left of the frame once the clock has run out goes to the next cooldown, but never more than this frame:
    // a weapon that waits for a wave does not save up shots.
    _remainingCooldownTime = std::max(_remainingCooldownTime - elapsed, -elapsed);
    // Outside a wave Shoot returns at once and the clock stays on, so this is tried again every
    // frame until a wave is in progress.
    if (_remainingCooldownTime <= ClockTolerance)
        Shoot();
}

void WeaponModel::StartCooldown() {
    if (_stats.ContainsKey(StatType::WeaponCooldown)) {
        // Carries over what the last frame ran past the end: 0.01 seconds left and a frame of
        // 0.016 give -0.006, so a cooldown of 1 second starts at 0.994. A clock restarted early
        // has no overrun and gets the full cooldown.
        const double overrun = _remainingCooldownTime <= ClockTolerance ? _remainingCooldownTime : 0;
        _remainingCooldownTime = std::max(GetCurrentEffectValue(StatType::WeaponCooldown), MinCooldown) + overrun;
    }
    _cooldownInProgress = true;
}

void WeaponModel::Evolve() {
    if (!_data.CanEvolve())
        throw std::logic_error("Cannot evolve an evolution weapon");
    _isEvolved.Set(true);
}

void WeaponModel::Shoot() {
    if (!_levelModel.WaveInProgress())
        return;
    // Cleared before publishing, because a subscriber may call StartCooldown while it handles the
    // shot, and clearing it afterwards would stop the clock again.
    _cooldownInProgress = false;
    const ShootDto shot = CreateShotDto();
    _onShoot.OnNext(shot);
    _events.OnWeaponShot().OnNext(shot);
}

ShootDto WeaponModel::CreateShotDto() {
    ShootDto shot{.WeaponId = _data.WeaponId,
                  .ProjectileDamage = ValueOrZero(StatType::WeaponDamage),
                  .Radius = ValueOrZero(StatType::WeaponArea),
                  .WeaponCooldown = ValueOrZero(StatType::WeaponCooldown),
                  .Duration = ValueOrZero(StatType::WeaponDuration),
                  .Speed = ValueOrZero(StatType::ProjectileSpeed),
                  .MaxPenetration = static_cast<int>(ValueOrZero(StatType::WeaponMaxPenetration)),
                  .PushBackForce = ValueOrZero(StatType::WeaponPushbackForce),
                  .CriticalHitChance = ValueOrZero(StatType::CriticalHitChance)};
    if (_stats.ContainsKey(StatType::ProjectileAmount)) {
        // Part of a projectile counts as a whole one and there is at least one: 2.2 becomes 3, or
        // 6 when doubled, and 0 becomes 1.
        const int amount = std::max(1, static_cast<int>(std::ceil(ValueOrZero(StatType::ProjectileAmount))));
        shot.ProjectileAmountWasDoubled = GetShouldDoubleProjectileAmount();
        shot.ProjectileAmount = shot.ProjectileAmountWasDoubled ? 2 * amount : amount;
    }
    for (const WeaponStatusEffect& effect : _statusEffects)
        shot.StatusEffects.Add(effect.ToDto(shot.ProjectileDamage));
    // Last, because the strategies size their lists by the final amount, after doubling.
    _aim.ApplyAimStrategy(shot);
    return shot;
}

// A stat that the weapon lacks reads as 0 here, where GetCurrentEffectValue throws.
float WeaponModel::ValueOrZero(StatType type) const {
    const IStatValue* stat = _stats.GetValueOrDefault(type);
    return stat ? static_cast<float>(stat->Value()) : 0;
}

bool WeaponModel::GetShouldDoubleProjectileAmount() {
    if (_data.NeverDoubled)
        return false;
    const StatType type =
        IsPhysical() ? StatType::DoublePhysicalProjectileChance : StatType::DoubleMagicalProjectileChance;
    auto chance = static_cast<float>(_playerStats.Get(type).Value());
    // The skill's value is added to the hero's chance: 0.2 and 0.1 give 0.3.
    if (_data.DoublingSkill)
        chance += _modifiers.UnlockedCoreSkillValue(*_data.DoublingSkill).value_or(0);
    return _random.Proc(chance);
}

} // namespace brackwold
