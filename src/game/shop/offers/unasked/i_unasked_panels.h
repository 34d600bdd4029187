#pragma once

namespace brackwold {

/// The one rule for the panels that open without the player asking: the launch's and a run's greetings of the popup
/// queue (an event's panel or an offer), the day's offer over the talents and the request for a rating. The news of a
/// chapter's features is the run's own result, which the first lessons follow, and keeps out of the count. Each owner
/// asks before it opens one, in its own order and on its own trigger, and says when it did; what may not open now stays
/// wanted for a later turn.
class IUnaskedPanels {
public:
    virtual ~IUnaskedPanels() = default;

    /// A panel that is the only way to what it holds, as the early login streak's gifts are, waits only for a new
    /// player's first runs to pass: the launch's and the hour's counts do not hold it back.
    virtual bool MayOpen(bool isOnlyWayIn = false) const = 0;
    virtual void Opened() = 0;
};

} // namespace brackwold
