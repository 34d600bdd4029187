#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class FrameLoop;
class ICheatChapterScalingModel;
class ICheatPlayerHealthModel;
class ICheatRunUi;
class IDebugPlayerLevelModel;
class IEnemySpawner;
class IHeroModel;
class ILevelStateModel;
class IPowerUpsPool;

/// Shapes a run of the test playground by its preset, once, before its wave starts: god mode, the time scale,
/// experience, the HUD, the power-ups to start with, the kind and number of enemies and their factors. Every build
/// applies it, so that a release's playground plays as a debug build's does; the developer options that change the
/// run afterwards exist in debug builds only.
class TestPlaygroundPreset final {
public:
    void Apply();

private:
    void ApplyWeaponsAndUpgrades();
    void ApplyEnemySettings();

    ILevelStateModel& _levelState = Inject();
    ICheatPlayerHealthModel& _health = Inject();
    FrameLoop& _loop = Inject();
    IDebugPlayerLevelModel& _playerLevel = Inject();
    ICheatRunUi& _ui = Inject();
    IPowerUpsPool& _pool = Inject();
    IHeroModel& _hero = Inject();
    IEnemySpawner& _spawner = Inject();
    ICheatChapterScalingModel& _scaling = Inject();
};

} // namespace brackwold
