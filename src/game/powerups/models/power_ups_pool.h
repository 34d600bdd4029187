/*
 * Declares the pool through which the rest of the run reaches its weapons and tomes. Construction
 * fills the tables and Initialize subscribes to the models in them, so the tables must be complete
 * by then. The class keeps plain pointers and deletes nothing itself.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/powerups/i_power_ups_pool.h"

namespace brackwold {

class IGameEventsModel;
class IHeroModel;
class ILevelModel;
class IProgressPersistence;
class IStatModifierPool;
struct PowerUpsConfig;

/// Makes the run's weapons, announces level-ups, and marks a weapon as evolved once its evolution is picked.
class PowerUpsPool final : public IPowerUpsPool, public IInitializable {
public:
    PowerUpsPool();
    void Initialize() override;

    void TryShoot(float deltaTime) override;
    const std::vector<IPowerUpModel*>& PowerUpModels() const override { return _powerUpModels; }
    const OrderedDictionary<WeaponId, IWeaponModel*>& Weapons() const override { return _weapons; }
    const OrderedDictionary<TomeId, ITomeModel*>& Tomes() const override { return _tomes; }
    bool IsWeaponReadyToEvolve(WeaponId weaponId) const override;
    std::vector<WeaponId> GetPossibleEvolutionCombinations(TomeId tomeId) const override;

private:
    IWeaponModel& CreateWeapon(const WeaponData& data);
    // Subscribes to the models present at the time of the call; one added later would go
    // unannounced.
    void AnnounceLevelUps();
    void WatchEvolutions();
    void StartCooldowns();
    bool IsEvolutionUnlocked(const WeaponData& data) const;

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    const PowerUpsConfig& _config = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _levelModel = Inject();
    IProgressPersistence& _progress = Inject();
    IHeroModel& _hero = Inject();
    IStatModifierPool& _modifiers = Inject();

    // The same models as in the two tables below, seen through their common interface. Only the
    // constructor adds to the three, so their contents stay fixed for the life of the pool.
    std::vector<IPowerUpModel*> _powerUpModels;
    OrderedDictionary<WeaponId, IWeaponModel*> _weapons;
    OrderedDictionary<TomeId, ITomeModel*> _tomes;
};

} // namespace brackwold
