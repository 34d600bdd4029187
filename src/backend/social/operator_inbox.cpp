/*
 * Posts, lists and ends inbox messages, each in a single Read or Write call on the store. Post
 * sends the operator's text through Checked, which refuses it or gives back a normalised copy,
 * before it opens the transaction. Without a player's id the message is a document of its own in
 * the global collection, ranked by its expiry. With one it is an entry under inbox.messages in
 * that player's social document. List and Expire branch on the same optional id, so they find a
 * message only when it is given as it was for Post.
 */
#include "backend/social/operator_inbox.h"

#include "backend/access_rules.h"
#include "backend/protocol/social_messages.h"
#include "backend/social/inbox_filters.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"

#include <fmt/format.h>

namespace brackwold::OperatorInbox {

using namespace SocialDocuments;

namespace {

void Check(bool condition, const char* reason) {
    if (!condition)
        throw Refused(reason);
}

// Gives back the parsed message with the service's own fields set, or throws Refused at the first
// rule it breaks. The object check comes before the field checks because value() throws on
// anything that is not an object.
Json Checked(const Posting& posting, std::int64_t now) {
    Json message;
    try {
        message = ParseJson(posting.Json);
    } catch (const DataError& error) {
        // Rethrown as Refused, so that bad JSON reaches the caller as the same type as a broken
        // rule.
        throw Refused(error.what());
    }
    Check(message.is_object(), "a message is a JSON object");
    Check(AccessRules::IsEnvironment(posting.Environment), "the environment is production or development");
    // A missing field reads as null and fails the integer test, which also keeps get<int>() from
    // running on a text or an object.
    const Json type = message.value("type", Json());
    Check(type.is_number_integer() && IsDefined(static_cast<MessageType>(type.get<int>())),
          "\"type\" is not a kind of message");
    if (type == static_cast<int>(MessageType::System)) {
        const Json subType = message.value("subType", Json());
        Check(subType.is_number_integer() && IsDefined(static_cast<SystemMessageSubType>(subType.get<int>())),
              "a System message needs a known \"subType\"");
    }
    // Left out, the call to action counts as 0 and must still be a defined one; an explicit null
    // is refused.
    const Json cta = message.value("ctaType", Json(0));
    Check(cta.is_number_integer() && IsDefined(static_cast<CtaType>(cta.get<int>())), "\"ctaType\" is unknown");
    Check(InboxFilters::AreWellFormed(message), "a filter has an unknown \"Type\" or \"ComparisonType\"");
    if (const auto items = message.find("items"); items != message.end() && !items->is_null()) {
        Check(items->is_array(), "\"items\" is a list");
        for (const Json& item : *items) {
            // An entry that is no object gets a null id, so the check below stops before it calls
            // value() on it.
            const Json id = item.is_object() ? item.value("Id", Json()) : Json();
            Check(id.is_number_integer() && item.value("Amount", Json()).is_number_integer(),
                  "an item has an \"Id\" and an \"Amount\"");
            // The function is tested first, as calling an empty std::function throws. An empty
            // list never gets here and needs no function.
            Check(posting.IsKnownItem && posting.IsKnownItem(id.get<int>()), "an item is not one that the game knows");
        }
    }
    const Json expiry = message.value("expirationTimestamp", Json(0));
    Check(expiry.is_number_integer(), "\"expirationTimestamp\" is a time in ms");
    // With now at 1000, an expiry of 1001 passes for both kinds and 1000 for neither; 0, or none
    // at all, passes only for a personal message, which then has no end.
    if (!posting.To)
        Check(expiry.get<std::int64_t>() > now, "a global message needs an \"expirationTimestamp\" in the future");
    else
        Check(expiry.get<std::int64_t>() <= 0 || expiry.get<std::int64_t>() > now,
              "the message's \"expirationTimestamp\" has passed");
    // The integer test must come first: value() with a number as its default throws when the field
    // holds a text.
    if (!message.value("timestamp", Json(0)).is_number_integer() || message.value("timestamp", 0LL) <= 0)
        message["timestamp"] = now;
    // Set whatever the operator's text says, so that a new message starts unread and its items
    // unclaimed.
    message["isRead"] = false;
    message["isClaimed"] = false;
    message.erase("inboxType");
    // The game reads each message into its record, and leaves out a global one that does not read; a personal one
    // that does not read would keep the player's whole social document from reading.
    try {
        (void)FromJson<InboxMessageData>(message, JsonFormat::Wire());
    } catch (const DataError& error) {
        throw Refused(fmt::format("the game cannot read the message: {}", error.what()));
    }
    return message;
}

} // namespace

// The time is padded to 13 hex digits, so ids sort as text in the order of their times:
// 1700000000000 gives "op0018bcfe56800".
std::string NewId(std::int64_t now) {
    return fmt::format("op{:013x}", now);
}

std::string Post(IBackendStore& store, const Posting& posting, std::int64_t now) {
    const Json message = Checked(posting, now);
    const std::string id = posting.Id.value_or(NewId(now));
    // A '/' would blur the "collection/id" name under which Write announces a global message in
    // the change feed.
    Check(IsId(id) && id.find('/') == std::string::npos, "the id is 1 to 128 characters without '/'");
    const std::string environment = posting.Environment;
    store.Write([&](IStoreTransaction& transaction) {
        if (!posting.To) {
            // The expiry is also the rank, which List queries by. Indexing the const message is
            // sound here, since a global one without this field was refused above.
            Write(transaction, GlobalInbox(environment), id, message, message["expirationTimestamp"], "");
            return;
        }
        std::optional<Json> social = Read(transaction, Social(environment), *posting.To);
        Check(social.has_value(), "the player has no social document");
        // Indexing adds a null when the field is missing; the tests below turn that, or any other
        // value that is no object, into an empty object before it is filled.
        Json& inbox = (*social)["inbox"];
        if (!inbox.is_object())
            inbox = Json::object();
        if (!inbox["messages"].is_object())
            inbox["messages"] = Json::object();
        // Posted again under its id, as after a post that met an outage, the message the player holds stays as it
        // is: written anew it would read as unclaimed and pay again.
        if (inbox["messages"].contains(id))
            throw Refused(fmt::format("the player holds message {} already; expire it first to post it anew", id));
        inbox["messages"][id] = message;
        Write(transaction, Social(environment), *posting.To, *social);
    });
    return id;
}

std::vector<Listed> List(IBackendStore& store, std::string_view environment, const std::optional<std::string>& to,
                         std::int64_t now) {
    std::vector<Listed> listed;
    store.Read([&](IStoreTransaction& transaction) {
        if (!to) {
            // Ranks are expiry times, so passing now as the rank leaves the ended messages to the
            // query and none are filtered here.
            for (const StoredDocument& document : transaction.DocumentsByRank(GlobalInbox(environment), now, 0))
                listed.push_back({document.Id, document.Json});
            return;
        }
        const std::optional<Json> social = Read(transaction, Social(environment), *to);
        if (!social)
            return;
        const Json messages = social->value("inbox", Json::object()).value("messages", Json::object());
        for (const auto& [id, message] : messages.items())
            listed.push_back({id, JsonText(message)});
    });
    return listed;
}

bool Expire(IBackendStore& store, std::string_view environment, std::string_view id,
            const std::optional<std::string>& to, std::int64_t now) {
    bool found = false;
    store.Write([&](IStoreTransaction& transaction) {
        if (!to) {
            std::optional<Json> message = Read(transaction, GlobalInbox(environment), id);
            found = message.has_value();
            if (!found)
                return;
            (*message)["expirationTimestamp"] = now;
            // The field and the rank change together: readers of the text and queries by rank must
            // agree on when the message ends.
            Write(transaction, GlobalInbox(environment), id, *message, now, "");
            return;
        }
        std::optional<Json> social = Read(transaction, Social(environment), *to);
        if (!social || !social->contains("inbox") || !(*social)["inbox"].contains("messages"))
            return;
        // The erase count tells whether the player held the message; when he did not, the document
        // is not written and no change is announced.
        found = (*social)["inbox"]["messages"].erase(std::string(id)) > 0;
        if (found)
            Write(transaction, Social(environment), *to, *social);
    });
    return found;
}

} // namespace brackwold::OperatorInbox
