#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class IAdConsentPlatform;
class ILogger;

/// Asks for consent to ads where that is required, without letting the question hold up the start of the game.
class UserConsentService : public TaskOwner {
public:
    static constexpr float PatienceSeconds = 5;

    /// Never fails. It stops waiting once the token is cancelled.
    Task<> RequestConsent(CancellationToken token);

private:
    Task<> Ask(CancellationToken token);

    ILogger& _logger = Inject();
    IAdConsentPlatform& _platform = Inject();
};

} // namespace brackwold
