/*
 * Publishes each request on a subject, to which the panel's presenter subscribes, and hands toasts
 * straight to the toaster's model. Answers do not pass through here: they go from the presenter to
 * the request's own callbacks.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

/// Passes requests on to the message panel and the toaster.
class GenericMessageService final : public IGenericMessageService {
public:
    void Show(const GenericMessageData& data) override { _shown.OnNext(data); }
    Observable<GenericMessageData> OnShow() const override { return _shown; }
    void ShowToaster(std::string message, float secondsDuration) override {
        _toaster.Show(std::move(message), secondsDuration);
    }

private:
    IToasterMessageModel& _toaster = Inject();
    Subject<GenericMessageData> _shown;
};

} // namespace brackwold
