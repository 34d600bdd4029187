#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// The one rule for the panels that open without the player asking: the launch's and a run's greetings of the popup
/// queue (an event's panel or an offer) and the request for a rating. The news of a chapter's features is the run's own
/// result, which the first lessons follow, and keeps out of the count. Each owner asks before it opens one, in its own
/// order and on its own trigger, and says when it did; what may not open now stays wanted for a later turn.
///
/// A panel that the pace holds back is held, by a name of its owner's, until it opens or what it offers ends; since
/// when, and what it was held for, are kept across launches. Owners whose panels wait for the same moment contend for
/// it, and the one whose panel has been held longest goes first (one held by neither, the one that began to wait
/// first).
class IUnaskedPanels {
public:
    virtual ~IUnaskedPanels() = default;

    /// A panel that is the only way to what it holds, as the early login streak's gifts are, and one that answers the
    /// player's own tap, as the talents' offer of the day pops as the player opens the talents panel, wait only for a
    /// new player's first runs to pass: the launch's and the hour's counts do not hold them back. The second is no
    /// unasked panel, so it neither counts (Opened) nor contends for a turn.
    virtual bool MayOpen(bool waitsOnlyForTheFirstRuns = false) const = 0;
    /// One opened; the panel held by that name, if any, is no longer held.
    virtual void Opened(std::string_view heldAs = {}) = 0;
    /// The pace held this panel back now, for what it offers now as its owner names it: the event it belongs to, the
    /// day of its offer, or nothing for the panel alone. One held already for the same keeps its time; one held for
    /// something else waits anew, from now.
    virtual void Hold(std::string_view panel, std::string_view heldFor = {}) = 0;
    /// What a held panel offers has ended, or it is wanted no more.
    virtual void Release(std::string_view panel) = 0;
    virtual bool IsHeld(std::string_view panel) const = 0;
    /// What it was held for, as Hold was told; none for a panel not held.
    virtual std::optional<std::string> HeldFor(std::string_view panel) const = 0;

    /// The owner waits for its turn with the panels held by these names; again, it names them anew.
    virtual void Contend(std::string_view owner, std::vector<std::string> heldAs) = 0;
    virtual void Withdraw(std::string_view owner) = 0;
    /// No other owner that contends has a panel held longer. An owner that does not contend goes first of none.
    virtual bool GoesFirst(std::string_view owner) const = 0;
};

} // namespace brackwold
