#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class ISceneManagementService;

/// The adventure's map: tiles passed by a tap, and a fresh start on the same adventure.
class AdventureCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Adventure";

    AdventureCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    bool QuickProgressEnabled() const;
    void SetQuickProgressEnabled(bool enabled);
    /// Loads the main scene again, which shows the map from its start.
    void ClearProgress();

private:
    ISceneManagementService& _scenes = Inject();
    IAdventureModel& _adventure = Inject();
    IAdventurePersistence& _persistence = Inject();
};

} // namespace brackwold
