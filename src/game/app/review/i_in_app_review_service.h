#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// The store's own dialog for rating the game.
class IInAppReviewService {
public:
    virtual ~IInAppReviewService() = default;

    /// True when the request met no error. Whether a dialog is shown is up to the store.
    virtual Task<bool> TryRequestReview() = 0;
};

} // namespace brackwold
