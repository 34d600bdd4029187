#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// For the backend's callers: the backend refused the sign-in that the game holds, because it has ended on the
/// server. The player did not sign out, so the game signs in once more, as it does at a start.
class ISignInRenewal {
public:
    virtual ~ISignInRenewal() = default;

    /// True once the player is signed in again; false while signed out, or when the new sign-in failed too. Calls
    /// made while a renewal runs wait for that one.
    virtual Task<bool> RenewSignIn() = 0;
    /// The backend refused the token of the game's last sign-in, and the game signs in again after a pause: a call
    /// refused meanwhile for want of a sign-in is the service's answer for now, as in an outage.
    virtual bool IsHeldBack() const = 0;
    /// The player has signed out by hand: a refusal of a call that went out before is the answer to that step.
    virtual bool IsSignedOutByPlayer() const = 0;
};

} // namespace brackwold
