/*
 * Leads the player through the ad platform's consent forms: it updates the information, then loads
 * and shows forms until consent is no longer required or no form is available.
 */
#include "game/online/user/user_consent_service.h"

#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/online/user/i_ad_consent_platform.h"

namespace brackwold {

Task<> UserConsentService::RequestConsent(CancellationToken token) {
    // Cancelling ends this wait at once, while Ask notices only at its next check, after the
    // platform call in progress has ended.
    co_await SuppressCancellation(WithCancellation(Ask(token), token));
}

Task<> UserConsentService::Ask(CancellationToken token) {
    try {
        co_await _platform.UpdateConsentInformation();
        token.ThrowIfCancellationRequested();
        while (_platform.IsConsentFormAvailable()) {
            co_await _platform.LoadForm();
            token.ThrowIfCancellationRequested();
            // Asked after loading, so the last pass may load a form that is never shown.
            if (!_platform.IsConsentRequired())
                break;
            co_await _platform.ShowForm();
            token.ThrowIfCancellationRequested();
        }
    } catch (const ConsentFormError& error) {
        _logger.Error("{}: {}", error.Code, error.what());
    } catch (const OperationCanceled&) {
        _logger.Error("Timed out");
    }
}

} // namespace brackwold
