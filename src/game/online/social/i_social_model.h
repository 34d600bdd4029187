#pragma once

#include "backend/protocol/social_messages.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"

#include <memory>
#include <string>

namespace brackwold {

/// The signed-in player's social document: the public face that other players, boards and the inbox see. A new record
/// comes with every snapshot of the document; while none is known it is the empty record, whose IsInitialized is
/// false.
class ISocialModel {
public:
    virtual ~ISocialModel() = default;

    virtual const ReactiveProperty<std::shared_ptr<const SocialData>>& Data() const = 0;
    /// The signed-in account, which is also the document's id.
    virtual std::string UserId() const = 0;
    /// Asks the boards to send every score again: after a new picture, and when the premium pass first turns active.
    virtual Observable<Unit> TriggerLeaderboardSync() const = 0;
    /// Whether the backend took the name. An empty one is refused without asking.
    virtual Task<bool> UpdateName(std::string name) = 0;
    /// Sends the statistics and the pass as they are now; not when the savegame belongs to another account.
    virtual Task<> UpdateStats() = 0;
};

/// The empty record: no document known.
std::shared_ptr<const SocialData> EmptySocialData();

} // namespace brackwold
