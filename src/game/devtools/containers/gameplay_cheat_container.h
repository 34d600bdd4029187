#pragma once

#include "game/devtools/cheat_container.h"
#include "game/powerups/tome_id.h"
#include "game/powerups/weapon_id.h"
#include "game/run/pickups/breakable_item_type.h"

namespace brackwold {

class IAudioService;
class ICheatBreakableItemHandler;
class ICheatEnemyItemHandler;
class ICheatLevelModel;
class ICheatPlayerHealthModel;
class ICheatRunUi;
class IDebugDropItemSpawner;
class IDebugPlayerLevelModel;
class IEnemySpawner;
class IFloatingTextSpawner;
class IGameplayStatisticsModel;
class ILevelModel;
class Input;
class IPlayerHealthModel;
class IPlayerLevelModel;
class IPowerUpSelectionModel;
class IPowerUpsPool;

/// What a developer does to a run in progress: power-ups, waves, the hero's health and level, pick-ups, frost on the
/// enemies, the damage numbers. F2 hides the run's interface.
class GamePlayCheatContainer final : public CheatContainer, public ITickable {
public:
    static constexpr const char* KCategoryName = "GamePlay";

    GamePlayCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }
    void Tick() override;

    WeaponId SelectedWeapon() const { return _weaponId; }
    void SelectWeapon(WeaponId weapon) { _weaponId = weapon; }
    TomeId SelectedTome() const { return _tomeId; }
    void SelectTome(TomeId tome) { _tomeId = tome; }

    void UpgradeWeapon();
    void DisableWeapon();
    void UpgradeUtility();
    void DisableUtility();
    void DisableAll();
    void LevelUp();
    void CompleteWave();
    void CompleteRun();
    bool GodMode() const;
    void SetGodMode(bool isOn);
    bool IgnoreLevelUps() const;
    void SetIgnoreLevelUps(bool ignores);
    void HideUi();

private:
    void MaxOutPowerUps();
    void FastForwardSurvivalTime();
    void SkipToWave();
    /// Three seconds of frost on every enemy on the field.
    void FreezeAllEnemies();
    /// Ends the live enemies without kills, then makes the level's call; nothing happens between waves.
    void WithRunGuard(const std::function<void()>& call);

    Input& _input = Inject();
    ICheatRunUi& _ui = Inject();
    IPowerUpsPool& _pool = Inject();
    IPowerUpSelectionModel& _selection = Inject();
    ICheatEnemyItemHandler& _drops = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    ILevelModel& _level = Inject();
    ICheatLevelModel& _cheatLevel = Inject();
    IEnemySpawner& _spawner = Inject();
    IAudioService& _audio = Inject();
    IFloatingTextSpawner& _floatingText = Inject();
    ICheatBreakableItemHandler& _breakables = Inject();
    IDebugPlayerLevelModel& _debugLevel = Inject();
    IDebugDropItemSpawner& _dropSpawner = Inject();
    IPlayerHealthModel& _health = Inject();
    ICheatPlayerHealthModel& _cheatHealth = Inject();
    IGameplayStatisticsModel& _statistics = Inject();
    WeaponId _weaponId{};
    TomeId _tomeId{};
    int _waveNumber = 0;
    BreakableItemType _breakableItemType{};
};

} // namespace brackwold
