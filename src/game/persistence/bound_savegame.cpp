#include "game/persistence/bound_savegame.h"

#include "base/tasks/waits.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"

namespace brackwold {

BoundSavegame::BoundSavegame(std::shared_ptr<const Savegame> bound) : _bound(std::move(bound)) {}

bool BoundSavegame::IsReplaced() const {
    return &_savegames.Savegame() != _bound.get();
}

Task<> BoundSavegame::Settled() const {
    return IgnoreResult(FirstValue(_isAdopting.IfFalse()));
}

Disposable BoundSavegame::BeginAdoption() {
    // Two that overlap are both under way until the later of them ends.
    ++_adoptions;
    _isAdopting.Set(true);
    return Disposable::Create([this] { _isAdopting.Set(--_adoptions > 0); });
}

} // namespace brackwold
