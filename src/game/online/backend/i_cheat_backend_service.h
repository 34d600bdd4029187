#pragma once

#include "backend/protocol/developer_messages.h"
#include "base/tasks/task.h"
#include "game/online/backend/backend_result.h"

namespace brackwold {

/// The developer menu's call into the shared records that no game writes. The service answers it only in the
/// development environment, and only for an account with the operators' right; everyone else is refused.
class ICheatBackendService {
public:
    virtual ~ICheatBackendService() = default;

    virtual Task<BackendResult<DeveloperRecordsResponse>> AdjustRecords(DeveloperRecordsRequest request,
                                                                        CancellationToken token) = 0;
};

} // namespace brackwold
