#pragma once

#include "backend/protocol/account_requests.h"
#include "base/records/record.h"

#include <optional>
#include <string>

namespace brackwold {

/// The requests are the client's own records.
using UpdateUserMetaDataRequest = SyncUserMetaDataRequest;
using AccountDeletionRequest = DeleteAccountRequest;

/// The deletion queue's entry for an account: the request, and when it came (ms).
struct AccountDeletionEntry {
    std::int64_t RequestedAt = 0;
    AccountDeletionRequest Request;
    RECORD(AccountDeletionEntry, RequestedAt, Request);
};

} // namespace brackwold
