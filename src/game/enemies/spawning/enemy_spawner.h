/*
 * Declares the owner of the list of enemies on the field, with ways in for bosses, single enemies
 * and members of a sub-wave. Views and presenters come from pools, while a map links each model to
 * the sub-wave it counts against. The links share ownership, so a sub-wave lives on after its wave
 * is replaced, until its last enemy has left.
 */
#pragma once

#include "base/inject/container.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"

#include <memory>
#include <unordered_map>

namespace brackwold {

class EnemyBossPresenterFactory;
class EnemyPresenterPool;
class EnemySubWaveModel;
class IDamageableSpawner;
class IEnemyArchetypeMappingModel;
class IEnemySpawnLocationProvider;
class IGameEventsModel;
class ILevelModel;
struct EnemyCollectionConfig;
struct EnemyCasting;

/// Puts enemies on the field and keeps the list of them. `EnemyWaveRunner` decides when.
class EnemySpawner final : public IEnemySpawner, public IInitializable {
public:
    EnemySpawner();

    /// Fills the pools for the level.
    void Initialize() override;

    // The oldest spawn comes first. This is the live list, so spawning or despawning while looping
    // over it breaks the loop.
    const std::vector<SpawnedEnemy>& SpawnedEnemies() const override { return _spawnedEnemies; }
    EnemyView* FindView(const IEnemyModel& model) const override;
    // Empty until `Initialize` has run.
    const std::vector<EnemyNormalType>& AllEnemyIds() const override { return _allEnemyIds; }
    // Gives write access. `EnemyWaveRunner` reads the settings afresh on each change of the clock,
    // so changes take effect while the level runs.
    EnemySpawnerTestPlaygroundSettings& TestPlaygroundSettings() override { return _playground; }

    void SpawnBoss(const LevelWaveData& wave, SingleRoomBackgroundView& room) override;
    EnemyView& SpawnEnemy(const EnemySettings& settings, const EnemyDropRateSettings& drops) override;
    EnemyView& SpawnEnemy(Vec2 position, const EnemySettings& settings, const EnemyDropRateSettings& drops) override;
    // For a view from another pool; the presenter is handed that pool together with the view.
    EnemyView& SpawnEnemy(IViewPool<EnemyView>& views, Vec2 position, const EnemySettings& settings,
                          const EnemyDropRateSettings& drops) override;
    IEnemyModel& CreateModel() override { return _models.Create(_disposer); }
    void RegisterSpawnedEnemy(EnemyView& view, IEnemyModel& model) override;

    /// The enemy counts against its sub-wave until it leaves the field, even if the wave is over by then.
    EnemyView& SpawnForSubWave(Vec2 position, const EnemyCasting& role, std::shared_ptr<EnemySubWaveModel> subWave);

private:
    IViewPool<EnemyView>& Views(int initialSize = 0);
    EnemyView& Spawn(IViewPool<EnemyView>& views, Vec2 position, const EnemyCasting& role,
                     std::shared_ptr<EnemySubWaveModel> subWave);
    void Despawn(const IEnemyModel* model);

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    IEnemyModelFactory& _models = Inject();
    EnemyPresenterPool& _presenters = Inject();
    EnemyBossPresenterFactory& _bosses = Inject();
    IEnemyArchetypeMappingModel& _archetypes = Inject();
    IEnemySpawnLocationProvider& _locations = Inject();
    IDamageableSpawner& _damageables = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();

    // Null until `Views` is first called.
    IViewPool<EnemyView>* _views = nullptr;
    std::vector<SpawnedEnemy> _spawnedEnemies;
    // A key stays behind with a null value when its enemy leaves, and is filled again when the
    // pooled model returns.
    std::unordered_map<const IEnemyModel*, std::shared_ptr<EnemySubWaveModel>> _enemyToSubWave;
    // Holds each kind that the level's waves name once. The playground selects from it by index.
    std::vector<EnemyNormalType> _allEnemyIds;
    EnemySpawnerTestPlaygroundSettings _playground;
};

} // namespace brackwold
