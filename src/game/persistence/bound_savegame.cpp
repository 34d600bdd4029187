#include "game/persistence/bound_savegame.h"

#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"

namespace brackwold {

BoundSavegame::BoundSavegame(std::shared_ptr<const Savegame> bound) : _bound(std::move(bound)) {}

bool BoundSavegame::IsReplaced() const {
    return &_savegames.Savegame() != _bound.get();
}

} // namespace brackwold
