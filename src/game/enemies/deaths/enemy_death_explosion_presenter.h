#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/container.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"

namespace brackwold {

class EnemyDeathExplosionView;
class IAudioService;
class IGameEventsModel;
class IPlayerStatsModel;
class IRandom;
class IStatModifierPool;
class IWeaponKillRule;
struct EnemyDiedEvent;

/// Decides which kills explode, by the hero's stats and skills and by the `IWeaponKillRule`s of the weapons that made
/// them.
class EnemyDeathExplosionPresenter final : public IEnemyDeathExplosionPresenter, public IInitializable {
public:
    /// Each is a template in enemies/deaths.
    NESTED_ENUM(Look, HuntingBow, Shatter);

    void Initialize() override;

    void SpawnExplosion(const TemplateRef& look, Vec2 position, float damage, float sizeScale,
                        WeaponId source) override {
        Spawn(look, position, damage, sizeScale, source);
    }

private:
    void OnEnemyDied(const EnemyDiedEvent& event);
    float ShatterChance() const;
    bool Roll(float chance);
    static TemplateRef LookOf(Look look);
    void Spawn(const TemplateRef& look, Vec2 position, float damage, float sizeScale, WeaponId source);

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IPlayerStatsModel& _stats = Inject();
    IStatModifierPool& _modifiers = Inject();
    const std::vector<IWeaponKillRule*> _weaponRules = InjectAll();
    IAudioService& _audio = Inject();
    IRandom& _random = Inject();
    /// By template, made on first use, since a run needs one or two at most.
    OrderedDictionary<std::string, IViewPool<EnemyDeathExplosionView>*> _pools;
};

} // namespace brackwold
