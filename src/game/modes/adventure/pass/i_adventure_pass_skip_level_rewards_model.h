#pragma once

#include "base/reactive/observable.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// The Diamond pass's jump ahead: every stage up to one counts as passed, with the rewards of the levels passed over.
class IAdventurePassSkipLevelRewardsModel {
public:
    virtual ~IAdventurePassSkipLevelRewardsModel() = default;

    /// What this call granted.
    virtual ItemList FastForwardToStage(int stage) = 0;
    /// After each skip: the map is drawn anew.
    virtual Observable<Unit> UpdateMapTrigger() const = 0;
};

} // namespace brackwold
