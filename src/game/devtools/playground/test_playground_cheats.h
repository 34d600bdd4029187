#pragma once

#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/devtools/cheat_container.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

class Container;
class IChapterScalingModel;
class ICheatChapterScalingModel;
class IEnemySpawner;
class IGenericMessageService;
class IHeroModel;
class ILevelModel;
class IPowerUpsPool;
class IPlayerHero;
struct EnemyCollectionConfig;
struct HeroConfig;

/// The test playground's live settings: which kind of enemy comes, whether and how many, how strong, a sweep of the
/// field, and a test that shows every hero's look and then every weapon and its evolution in turn. The game has
/// applied the preset before; these options read and write the spawner and the enemy factors directly.
class TestPlaygroundCheats final : public CheatContainer, public TaskOwner {
public:
    static constexpr const char* KCategoryName = "Test Playground";

    TestPlaygroundCheats();
    std::string CategoryName() const override { return KCategoryName; }

    void TestAllWeapons() { TestAllWeaponsAsync().Forget(); }

private:
    void StepEnemy(int step);
    void ClearEnemies();
    Task<> TestAllWeaponsAsync();
    void SwitchToWeapon(WeaponId weapon);
    void DisableAllPowerUps();

    IEnemySpawner& _spawner = Inject();
    const EnemyCollectionConfig& _enemies = Inject();
    const IChapterScalingModel& _scaling = Inject();
    ICheatChapterScalingModel& _cheatScaling = Inject();
    const HeroConfig& _heroConfig = Inject();
    IPlayerHero& _playerHero = Inject();
    IPowerUpsPool& _pool = Inject();
    IGenericMessageService& _messages = Inject();
    IHeroModel& _hero = Inject();
    TransientDisposer _weaponTest{Disposer()};
    float _testDurationPerWeapon = 10;
};

/// Makes the playground's options when a run of the test playground begins, and no other run has them.
class TestPlaygroundCheatsStarter final : public IInitializable {
public:
    void Initialize() override;

private:
    Container& _scope = Inject();
    IDisposer& _disposer = Inject();
    ILevelModel& _level = Inject();
};

} // namespace brackwold
