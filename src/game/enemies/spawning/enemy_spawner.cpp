/*
 * Brings enemies onto the field from pooled presenters and views, and takes them off again when
 * the despawn event arrives. The ways of spawning, the boss's included, end in
 * `RegisterSpawnedEnemy`, which makes the collider findable, lists the enemy and announces it. An
 * enemy that belongs to a sub-wave is counted up on spawning and down on despawning. `Initialize`
 * sizes both pools from the waves of the level.
 */
#include "game/enemies/spawning/enemy_spawner.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/bosses/enemy_boss_presenter_factory.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/i_enemy_archetype_mapping_model.h"
#include "game/enemies/i_enemy_spawn_location_provider.h"
#include "game/enemies/presenters/enemy_presenter.h"
#include "game/enemies/presenters/enemy_presenter_pool.h"
#include "game/enemies/spawning/enemy_sub_wave_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"

namespace brackwold {

namespace {

/// For each kind that the level names, the most that one sub-wave has on the field.
OrderedDictionary<EnemyNormalType, int> LargestCounts(const LevelConfig& level) {
    // The next swarm comes while the last is still crossing.
    constexpr int SwarmsAtOnce = 2;
    OrderedDictionary<EnemyNormalType, int> counts;
    for (int wave = 0; wave < level.LevelWaveCount(); ++wave) {
        for (const EnemySubWaveData& subWave : level.GetWaveData(wave).SubWaves) {
            // The random draw may give a sub-wave one kind only, so each kind it names is charged
            // with the full count. A swarm of 30 asks for 60.
            const int count = subWave.MaxCount * (subWave.Type == EnemySubWaveType::Swarm ? SwarmsAtOnce : 1);
            for (const EnemySpawnRateData& entry : subWave.Enemies)
                counts[entry.EnemyId] = std::max(counts[entry.EnemyId], count);
        }
    }
    // Sub-waves are compared, not added up: a kind with 20 in one and 35 in another needs 35.
    return counts;
}

/// Enough for the two busiest looks together.
int PoolSize(const OrderedDictionary<EnemyNormalType, int>& counts, const IEnemyArchetypeMappingModel& archetypes) {
    OrderedDictionary<EnemyNormalType, int> byLook;
    for (const auto& [type, count] : counts) {
        // Kinds that share a look also share its largest count: 40 and 25 give 40, not 65.
        int& largest = byLook[archetypes.GetVisualMapping(type)];
        largest = std::max(largest, count);
    }
    std::vector<int> sizes = byLook.Values();
    std::ranges::sort(sizes, std::greater());
    // Pads with zeros when the level has fewer than two looks, so that both reads below exist.
    // Sizes 60, 35 and 20 give 95, and a single 60 gives 60.
    sizes.resize(2);
    return sizes[0] + sizes[1];
}

} // namespace

EnemySpawner::EnemySpawner() {
    _events.OnEnemyDespawned().Subscribe([this](IEnemyModel* model) { Despawn(model); }).AddTo(_disposer);
}

void EnemySpawner::Initialize() {
    const OrderedDictionary<EnemyNormalType, int> counts = LargestCounts(_level.LevelConfig());
    _allEnemyIds = counts.Keys();
    const int size = PoolSize(counts, _archetypes);
    // The first call of `Views` fixes the starting size and later ones ignore theirs, so this call
    // has to come before any spawn.
    Views(size);
    _presenters.PreSpawn(size);
}

IViewPool<EnemyView>& EnemySpawner::Views(int initialSize) {
    if (!_views)
        _views = &InstantiateViewPool<EnemyView>(_container, _catalogue.EnemyPrefab, initialSize, false);
    return *_views;
}

EnemyView* EnemySpawner::FindView(const IEnemyModel& model) const {
    // Compares addresses, so the model must be the very object that was registered. A model that
    // is not on the field gives null.
    const auto found = std::ranges::find(_spawnedEnemies, &model, &SpawnedEnemy::Model);
    return found == _spawnedEnemies.end() ? nullptr : found->View;
}

void EnemySpawner::SpawnBoss(const LevelWaveData& wave, SingleRoomBackgroundView& room) {
    // A boss has a model of its own and does not draw on the presenter pool.
    IEnemyModel& model = CreateModel();
    auto& view = InstantiateTemplateForComponent<EnemyView>(_container, _catalogue.Boss(wave.BossType).PrefabReference);
    view.SetPosition(room.BossSpawnPoint().Position());
    // The view can be gone before the model is disposed of, so the callback keeps a handle and
    // tests it instead of holding a plain reference.
    model.OnDisposal([shown = Handle(view)] {
        if (shown)
            shown->DestroyNode();
    });
    _bosses.CreateBoss({.Type = wave.BossType, .Level = wave.BossLevel, .Model = model, .View = view, .Room = room},
                       _level.GameMode());
    // Comes after the boss is created, so that those who hear of the spawn meet a finished boss.
    RegisterSpawnedEnemy(view, model);
}

EnemyView& EnemySpawner::SpawnEnemy(const EnemySettings& settings, const EnemyDropRateSettings& drops) {
    const Rect bounds = _catalogue.Enemy(settings.Type).VisualBounds();
    return SpawnEnemy(_locations.GetRandomPositionAtTheEdgeOfScreen(bounds).Position, settings, drops);
}

EnemyView& EnemySpawner::SpawnEnemy(Vec2 position, const EnemySettings& settings, const EnemyDropRateSettings& drops) {
    return SpawnEnemy(Views(), position, settings, drops);
}

EnemyView& EnemySpawner::SpawnEnemy(IViewPool<EnemyView>& views, Vec2 position, const EnemySettings& settings,
                                    const EnemyDropRateSettings& drops) {
    // Without a sub-wave the enemy gets default multipliers and counts against no limit of a wave.
    return Spawn(views, position, {_catalogue.Enemy(settings.Type), settings, drops}, nullptr);
}

EnemyView& EnemySpawner::SpawnForSubWave(Vec2 position, const EnemyCasting& role,
                                         std::shared_ptr<EnemySubWaveModel> subWave) {
    return Spawn(Views(), position, role, std::move(subWave));
}

EnemyView& EnemySpawner::Spawn(IViewPool<EnemyView>& views, Vec2 position, const EnemyCasting& role,
                               std::shared_ptr<EnemySubWaveModel> subWave) {
    EnemyPresenter& presenter = _presenters.Spawn();
    IEnemyModel& model = presenter.Model();
    // Written on each spawn, even without a sub-wave, because the model is reused and must not
    // carry over the multipliers of an earlier big wave.
    model.SetBigWaveMultipliers(subWave ? subWave->Multipliers() : EnemyStatMultiplierData{});
    EnemyView& view = views.Spawn(position);
    presenter.Setup(role, view, views);
    if (subWave) {
        // Has to precede the next line, which moves the pointer away.
        subWave->IncrementSpawnCount();
        _enemyToSubWave[&model] = std::move(subWave);
    }
    RegisterSpawnedEnemy(view, model);
    return view;
}

void EnemySpawner::RegisterSpawnedEnemy(EnemyView& view, IEnemyModel& model) {
    // `DamageableSpawner` throws here if the collider is still registered, and then the enemy is
    // neither listed nor announced.
    _damageables.Add(view.Damageable(), view.MainCollider());
    _spawnedEnemies.push_back({&model, &view});
    // Announced last, so that a subscriber can already find the enemy by its collider and in the
    // list.
    _events.OnEnemySpawned().OnNext(&model);
}

void EnemySpawner::Despawn(const IEnemyModel* model) {
    const auto found = std::ranges::find(_spawnedEnemies, model, &SpawnedEnemy::Model);
    // A repeated event for the same enemy ends here, so its sub-wave is not counted down twice.
    if (found == _spawnedEnemies.end())
        return;
    // Needs the view from the entry, so it must run before the erase makes `found` invalid.
    _damageables.Remove(found->View->MainCollider());
    // Erasing in place keeps the list in order of spawning, which the target provider uses to
    // settle ties.
    _spawnedEnemies.erase(found);
    // Taking the pointer out lets go of the sub-wave, which may be the last hold on it. An enemy
    // without a sub-wave yields null and is skipped.
    if (const std::shared_ptr<EnemySubWaveModel> subWave = std::exchange(_enemyToSubWave[model], nullptr))
        subWave->DecrementSpawnCount();
}

} // namespace brackwold
