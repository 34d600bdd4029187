#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// A tower stage that was tapped: its number, and whether it is the next one, which alone can be entered.
struct ArenaOpenedTile {
    int LevelId = 0;
    bool CanSelect = false;
};

/// Opens the stage-enter panel for a tower stage.
class IArenaLevelTriggerModel {
public:
    virtual ~IArenaLevelTriggerModel() = default;
    virtual Observable<ArenaOpenedTile> OnTileOpened() const = 0;
    virtual void OpenTile(int levelId, bool canSelect) = 0;
};

} // namespace brackwold
