#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/container.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"

namespace brackwold {

class EnemyDeathExplosionView;
class IAudioService;
class IGameEventsModel;
class ILevelStateModel;
class IPlayerStatsModel;
class IPowerUpsPool;
class IRandom;
class IStatModifierPool;
struct EnemyDiedEvent;

/// Decides which kills explode, by the hero's stats and skills and by the weapon that made them.
class EnemyDeathExplosionPresenter final : public IEnemyDeathExplosionPresenter, public IInitializable {
public:
    /// Each is a template in enemies/deaths.
    NESTED_ENUM(Look, HuntingBow, KatanaEvolution, ArcaneStaff, Shatter, DualPistolsEvolution, SnowCannon, SantaElves,
                LongWinter);

    void Initialize() override;

    void SpawnDualPistolsEvolutionExplosion(Vec2 position, float damage, WeaponId source) override {
        Spawn(Look::DualPistolsEvolution, position, damage, 1, source);
    }
    void SpawnSnowCannonExplosion(Vec2 position, float damage, float sizeScale, WeaponId source) override {
        Spawn(Look::SnowCannon, position, damage, sizeScale, source);
    }
    void SpawnSantaElvesExplosion(Vec2 position, float damage, float sizeScale, WeaponId source) override {
        Spawn(Look::SantaElves, position, damage, sizeScale, source);
    }
    void SpawnFrostQueenLongWinterExplosion(Vec2 position, float damage, float sizeScale, WeaponId source) override {
        Spawn(Look::LongWinter, position, damage, sizeScale, source);
    }

private:
    void OnEnemyDied(const EnemyDiedEvent& event);
    bool IsEvolvedKatana(WeaponId weapon) const;
    float ExplosionChance(WeaponId weapon) const;
    float ShatterChance() const;
    bool Roll(float chance);
    void Spawn(Look look, Vec2 position, float damage, float sizeScale, WeaponId source);

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IPlayerStatsModel& _stats = Inject();
    IStatModifierPool& _modifiers = Inject();
    IPowerUpsPool& _powerUps = Inject();
    ILevelStateModel& _levelState = Inject();
    IAudioService& _audio = Inject();
    IRandom& _random = Inject();
    /// Made on first use, since a run needs one or two at most.
    OrderedDictionary<Look, IViewPool<EnemyDeathExplosionView>*> _pools;
};

} // namespace brackwold
