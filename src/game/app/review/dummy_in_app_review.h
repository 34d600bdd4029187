#pragma once

#include "game/app/review/i_in_app_review_service.h"

namespace brackwold {

/// For platforms whose store has no such dialog.
class DummyInAppReview final : public IInAppReviewService {
public:
    Task<bool> TryRequestReview() override { return CompletedTask(true); }
};

} // namespace brackwold
