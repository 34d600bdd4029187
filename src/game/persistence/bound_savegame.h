#pragma once

#include "base/inject/inject.h"

#include <memory>

namespace brackwold {

class ISavegameService;
struct Savegame;

/// The savegame that a savegame scope's sections belong to: what the scope asks before it pays into them. Another one
/// may take its place while the scope lives on, as a cloud save adopted does until the scene reloads. The sections
/// then belong to a savegame that the player gave up, so a grant goes to the one that replaced it, or comes again to
/// the scope that the reload binds to that one.
class BoundSavegame {
public:
    explicit BoundSavegame(std::shared_ptr<const Savegame> bound);

    /// Another savegame has taken the place of this scope's.
    bool IsReplaced() const;

private:
    ISavegameService& _savegames = Inject();
    std::shared_ptr<const Savegame> _bound;
};

} // namespace brackwold
