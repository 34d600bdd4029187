/*
 * Turns a stored social document into SocialData, renaming the guild fields to those the record
 * reads.
 */
#include "backend/protocol/social_document.h"
#include "base/json/json.h"

namespace brackwold {

SocialData ReadSocialDocument(std::string_view json, bool withInbox) {
    return ReadSocialDocument(ParseJson(json), withInbox);
}

SocialData ReadSocialDocument(Json document, bool withInbox) {
    if (!document.is_object())
        throw DataError({}, {}, "a social document is an object");
    // Dropped before the conversion, so a message that does not read cannot fail a caller who
    // wants no inbox.
    if (!withInbox)
        document.erase("inbox");
    if (const auto guild = document.find("guild"); guild != document.end()) {
        // Copied first, as the erase below ends the iterator.
        Json summary = *guild;
        if (summary.is_object() && summary.contains("lastHelpRequest"))
            summary["lastHelpRequestUtc"] = summary["lastHelpRequest"];
        document.erase("guild");
        document["guildData"] = std::move(summary);
    }
    return FromJson<SocialData>(document, JsonFormat::Wire());
}

} // namespace brackwold
