#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class IArenaFeatureModel;
class IArenaPersistence;
class ICheatArenaFeatureModel;
class ISceneManagementService;

/// The arena tower: stages cleared by a tap, a fresh start, and every weapon's evolution on offer. The last two load
/// the main scene again, which shows the changed tower.
class ArenaCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Arena";

    ArenaCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    bool QuickProgressEnabled() const;
    void SetQuickProgressEnabled(bool enabled);
    void ClearProgress();

private:
    void SetUnlockAllEvolutions(bool enabled);

    ISceneManagementService& _scenes = Inject();
    IArenaFeatureModel& _arena = Inject();
    ICheatArenaFeatureModel& _cheatArena = Inject();
    IArenaPersistence& _persistence = Inject();
    bool _unlockAllEvolutions = false;
};

} // namespace brackwold
