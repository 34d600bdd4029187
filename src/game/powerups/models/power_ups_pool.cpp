/*
 * Gives each configured weapon a model at its starting level, gathers the tomes, and connects both
 * to the events of the run. The constructor settles the levels; Initialize then subscribes to
 * them, so level announcements, evolutions and clock restarts work only after both have run. After
 * that TryShoot drives the firing clocks frame by frame, and the remaining queries work out from
 * levels, unlocks and tuning which evolutions are within reach.
 */
#include "game/powerups/models/power_ups_pool.h"

#include "base/collections/sequences.h"
#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/models/shot_aim_strategy.h"
#include "game/powerups/models/weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

PowerUpsPool::PowerUpsPool() {
    for (const WeaponData& data : _config.Weapons)
        _powerUpModels.push_back(_weapons.Add(data.WeaponId, &CreateWeapon(data)));
    // Tomes come ready-made from the container, while weapons are created here. They follow the
    // weapons in the list of all power-ups.
    const std::vector<ITomeModel*> tomes = InjectAll();
    for (ITomeModel* tome : tomes)
        _powerUpModels.push_back(_tomes.Add(tome->TomeId(), tome));
}

IWeaponModel& PowerUpsPool::CreateWeapon(const WeaponData& data) {
    const auto create = [&](int level) -> WeaponModel& {
        return _container.Create<WeaponModel>(data, level, CreateAimStrategy(_container, data.Aim));
    };
    // In a resumed run the save alone decides: a weapon without an entry is unpicked, even the
    // hero's initial one. No pick is counted on this path.
    if (const RunSavegame* run = _progress.ResumableRun()) {
        const RunWeaponSavegame* saved = run->Weapons.Find(static_cast<int>(data.WeaponId));
        return create(saved ? saved->Level : IPowerUpModel::NotPicked);
    }
    if (data.WeaponId != _hero.InitialWeapon())
        return create(IPowerUpModel::NotPicked);

    // The initial weapon is created already active, so Upgrade never sees its step from unpicked
    // to picked. That is why the pick is counted by hand.
    WeaponModel& weapon = create(MaxOutUpgradesImmediately(_levelModel.GameMode()) ? data.LastLevel() : 0);
    weapon.CountPick();
    return weapon;
}

void PowerUpsPool::Initialize() {
    AnnounceLevelUps();
    WatchEvolutions();
    Merge(_events.OnWaveStarted().AsUnit(), _events.OnRevive().AsUnit())
        .Subscribe([this] { StartCooldowns(); })
        .AddTo(_disposer);
}

void PowerUpsPool::AnnounceLevelUps() {
    for (const auto& [id, weapon] : _weapons) {
        // The id is captured by value, since the callback outlives the loop. Disable changes the
        // level too, so listeners can also receive NotPicked.
        const auto announce = [this, id](int level) { _events.OnWeaponLevelUp().OnNext({id, level, this}); };
        weapon->Level().Changes().Subscribe(announce).AddTo(_disposer);
    }
    for (const auto& [id, tome] : _tomes) {
        const auto announce = [this, id](int level) { _events.OnUtilityLevelUp().OnNext({id, level, this}); };
        tome->Level().Changes().Subscribe(announce).AddTo(_disposer);
    }
}

void PowerUpsPool::WatchEvolutions() {
    for (const auto& [evolutionId, baseId] : _config.EvolutionToBaseWeaponId) {
        // Any level counts, because a resumed run or a pick that maxes out skips the first.
        IWeaponModel& evolution = Weapon(evolutionId);
        // Evolve throws for a weapon that cannot evolve, so each base in the tuning must have an
        // evolution of its own.
        IWeaponModel& base = Weapon(baseId);
        evolution.Level()
            .Filter([&evolution, &base] { return evolution.IsActive() && base.IsActive(); })
            .Subscribe([&base] { base.Evolve(); })
            .AddTo(_disposer);
    }
}

// Starts the clocks of unpicked weapons too. This fires nothing, because UpdateCooldown ignores a
// weapon that cannot fire.
void PowerUpsPool::StartCooldowns() {
    for (const auto& [id, weapon] : _weapons)
        weapon->StartCooldown();
}

void PowerUpsPool::TryShoot(float deltaTime) {
    for (const auto& [id, weapon] : _weapons)
        weapon->UpdateCooldown(deltaTime);
}

bool PowerUpsPool::IsEvolutionUnlocked(const WeaponData& data) const {
    return data.CanEvolve() && _modifiers.UnlockedEvolutionIds().contains(data.Evolution);
}

bool PowerUpsPool::IsWeaponReadyToEvolve(WeaponId weaponId) const {
    const IWeaponModel& weapon = Weapon(weaponId);
    // The tome is looked up last, so a weapon without an evolution never has its requirement read.
    return weapon.IsMaxLevel() && !weapon.IsEvolved().Value() && IsEvolutionUnlocked(weapon.WeaponData()) &&
           Tome(weapon.WeaponData().EvolutionRequirement).IsActive();
}

std::vector<WeaponId> PowerUpsPool::GetPossibleEvolutionCombinations(TomeId tomeId) const {
    return Filtered(_config.TomeToEvolutionCombinations.GetValueOrDefault(tomeId), [this](WeaponId id) {
        const IWeaponModel& weapon = Weapon(id);
        // A hero weapon counts only for the hero who starts with it, and only once its evolution
        // is unlocked. Other weapons just have to be unlocked; their current level plays no part.
        if (weapon.WeaponData().WeaponType == WeaponType::Hero)
            return id == _hero.InitialWeapon() && IsEvolutionUnlocked(weapon.WeaponData());
        return weapon.IsUnlocked();
    });
}

} // namespace brackwold
