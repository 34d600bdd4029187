/*
 * Passes each OpenTile call on to the current subscribers of OnTileOpened; nothing is stored, so
 * later subscribers miss it.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/modes/arena/i_arena_level_trigger_model.h"

namespace brackwold {

class ArenaLevelTriggerModel final : public IArenaLevelTriggerModel {
public:
    Observable<ArenaOpenedTile> OnTileOpened() const override { return _onTileOpened; }
    void OpenTile(int levelId, bool canSelect) override { _onTileOpened.OnNext({levelId, canSelect}); }

private:
    Subject<ArenaOpenedTile> _onTileOpened;
};

} // namespace brackwold
