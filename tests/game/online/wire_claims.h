#pragma once

#include "backend/protocol/backend_functions.h"
#include "backend/protocol/social_messages.h"
#include "base/records/serialization.h"

#include <optional>
#include <string_view>

namespace brackwold {

/// The claim of inbox messages that a call to the node carries, if it is one: what a test's node in front of the
/// service looks for to lose or count its answers.
inline std::optional<InteractMessageContentRequest> ClaimIn(std::string_view function, std::string_view request) {
    if (function != BackendFunctions::ClaimMessageContentFunc)
        return std::nullopt;
    auto claim = ParseRecord<InteractMessageContentRequest>(
        *ParseRecord<BackendRequest>(request, JsonFormat::Wire()).Content, JsonFormat::Wire());
    if (claim.ActionType != InboxMessageActionType::Claim)
        return std::nullopt;
    return claim;
}

} // namespace brackwold
