#pragma once

#include "base/reactive/observable.h"
#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(BackButtonActionType, Pause, Close);

/// The back button. A press closes the top-most panel if that allows it, and is ignored while input is blocked.
class IBackButtonService {
public:
    virtual ~IBackButtonService() = default;

    /// The presses that closed nothing.
    virtual Observable<BackButtonActionType> OnBackButtonPressed() const = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace brackwold
