#pragma once

#include "backend/protocol/social_messages.h"
#include "base/json/json_fwd.h"

#include <string_view>

namespace brackwold {

/// A player's social document as the store keeps it (camel case, the guild summary under "guild"), as a record. The
/// owner reads its inbox too; the public view, which other players see, never carries it. Throws DataError.
SocialData ReadSocialDocument(std::string_view json, bool withInbox);
/// The same for a document that is already a tree.
SocialData ReadSocialDocument(Json document, bool withInbox);

} // namespace brackwold
