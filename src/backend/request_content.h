#pragma once

#include "backend/protocol/backend_messages.h"
#include "base/records/serialization.h"

namespace brackwold {

/// The function's own request, read once, at the edge, into its record: each value of its declared kind, a text
/// without NUL, an enumeration one of its members (JsonFormat::Request). Anything else throws DataError, which the
/// service answers InvalidArgument before it has written anything.
template <typename T>
T Content(const BackendRequest& request) {
    return ParseRecord<T>(*request.Content, JsonFormat::Request());
}

} // namespace brackwold
