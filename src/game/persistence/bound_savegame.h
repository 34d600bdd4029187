#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposable.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"

#include <memory>

namespace brackwold {

class ISavegameService;
struct Savegame;

/// The savegame that a savegame scope's sections belong to: what the scope asks before it pays into them. Another one
/// may take its place while the scope lives on, as a cloud save adopted does until the scene reloads. The sections
/// then belong to a savegame that the player gave up, so a grant goes to the one that replaced it, or comes again to
/// the scope that the reload binds to that one.
///
/// Before the swap an adoption may wait, as for the backup of the savegame that it replaces. Which of the two the
/// player keeps is not known then: a grant that comes meanwhile waits until the adoption has replaced the savegame or
/// been given up.
class BoundSavegame {
public:
    explicit BoundSavegame(std::shared_ptr<const Savegame> bound);

    /// Another savegame has taken the place of this scope's.
    bool IsReplaced() const;
    /// Completes once no adoption is under way, at once when none is. Then IsReplaced tells where a grant goes.
    Task<> Settled() const;

    /// An adoption is under way until the disposable ends, however its task ends. Those who waited are resumed then,
    /// inside the call that ends it: end it as soon as the savegame has been replaced, before the scene reloads.
    Disposable BeginAdoption();

private:
    ISavegameService& _savegames = Inject();
    std::shared_ptr<const Savegame> _bound;
    int _adoptions = 0;
    ReactiveProperty<bool> _isAdopting{false};
};

} // namespace brackwold
