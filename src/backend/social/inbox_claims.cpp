#include "backend/claim_answers.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/social_messages.h"
#include "backend/social/inbox_filters.h"
#include "backend/social/social_documents.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <map>

namespace brackwold {

using namespace SocialDocuments;

namespace {

constexpr std::size_t MaxIdsPerCall = 100;

bool Contains(const Json& list, const std::string& id) {
    return list.is_array() && std::ranges::find(list, Json(id)) != list.end();
}

/// Whether the id was not on the list yet.
bool AddTo(Json& inbox, const char* list, const std::string& id) {
    if (!inbox[list].is_array())
        inbox[list] = Json::array();
    if (Contains(inbox[list], id))
        return false;
    inbox[list].push_back(id);
    return true;
}

/// A stored message read as the game reads it, so that a claim pays what the player was shown. One that does not read
/// is none that the game shows: it pays nothing, and the rest of the call goes on.
std::optional<InboxMessageData> AsTheGameReadsIt(const Json& message) {
    try {
        return FromJson<InboxMessageData>(message, JsonFormat::Wire());
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// What a claim of the message pays: its items and its purchase.
void Collect(const InboxMessageData& message, InteractMessageContentResponse& response) {
    for (const std::optional<MsgItemDto>& item : message.Items)
        if (item)
            response.CollectedItems->push_back(item);
    if (message.IapId >= 0)
        response.IapIds->push_back(message.IapId);
}

bool IsLive(const InboxMessageData& message, std::int64_t now, bool needsExpiry) {
    const std::int64_t expiry = message.ExpirationTimestamp;
    return expiry > 0 ? expiry > now : !needsExpiry;
}

/// One call on a player's inbox: a read, a deletion or a claim of some of the player's own messages or of global
/// ones. Its transaction may run more than once.
class InboxAction {
public:
    InboxAction(const InteractMessageContentRequest& request, const BackendServer::CallContext& context,
                std::int64_t now)
        : _ids(*request.MessageIds),
          _action(request.ActionType),
          _isGlobal(request.Type == InboxType::Global),
          // Only a claim pays, so only a claim's answer is kept; reading or deleting again changes nothing anyway.
          _requestId(request.ActionType == InboxMessageActionType::Claim ? request.RequestId : std::nullopt),
          _claim({{"type", static_cast<int>(request.Type)}, {"messages", *request.MessageIds}}),
          _environment(context.Request.Environment),
          _platform(context.Request.Platform),
          _userId(context.UserId),
          _now(now) {
        Require(!_requestId || ClaimAnswers::IsRequestId(*_requestId));
    }

    bool IsGlobal() const { return _isGlobal; }
    /// None of the global messages is there (any more): there is nothing to mark or pay.
    bool FoundNoGlobals() const { return _isGlobal && _globals.empty(); }

    /// Global messages are read before the player's document is taken, so that many players claiming one message
    /// do not wait for each other on its row. A claim sent again is answered as the first time, even once its message
    /// has gone: gives its answer then.
    std::optional<Json> ReadGlobals(IStoreTransaction& transaction) {
        _globals.clear();
        if (std::optional<Json> answered = Kept(transaction))
            return answered;
        for (const std::string& id : _ids)
            if (std::optional<Json> message = Read(transaction, GlobalInbox(_environment), id))
                _globals.emplace(id, std::move(*message));
        return std::nullopt;
    }

    /// Marks, deletes or pays the messages in the player's document; gives the answer kept for a claim sent again.
    std::optional<Json> Apply(IStoreTransaction& transaction, InteractMessageContentResponse& response) const {
        std::optional<Json> document = Read(transaction, Social(_environment), _userId);
        if (!document)
            return std::nullopt;
        // Held after the player's document, as every claim of the player takes it: the same claim arriving twice
        // at once finds the first one's answer here.
        if (std::optional<Json> answered = Kept(transaction))
            return answered;
        Json& inbox = (*document)["inbox"];
        if (!inbox.is_object())
            inbox = Json::object();
        if (!inbox["messages"].is_object())
            inbox["messages"] = Json::object();
        bool changed = false;
        for (const std::string& id : _ids)
            changed = (_isGlobal ? ApplyToGlobal(inbox, *document, id, response)
                                 : ApplyToOwn(inbox["messages"], id, response)) ||
                      changed;
        if (!changed)
            return std::nullopt;
        Write(transaction, Social(_environment), _userId, *document);
        if (_requestId)
            ClaimAnswers::Keep(transaction, _environment, _userId, BackendFunctions::ClaimMessageContentFunc,
                               *_requestId, _claim, ToJson(response, JsonFormat::Wire()));
        return std::nullopt;
    }

private:
    std::optional<Json> Kept(IStoreTransaction& transaction) const {
        return _requestId ? ClaimAnswers::Find(transaction, _environment, _userId,
                                               BackendFunctions::ClaimMessageContentFunc, *_requestId, _claim)
                          : std::nullopt;
    }

    /// A message of the player's own; an id that is not one is no message of theirs, and nothing happens. Gives
    /// whether the inbox changed.
    bool ApplyToOwn(Json& messages, const std::string& id, InteractMessageContentResponse& response) const {
        const auto found = messages.find(id);
        if (found == messages.end() || !found->is_object())
            return false;
        Json& message = *found;
        switch (_action) {
        case InboxMessageActionType::Read:
            // A message read again changes nothing, and its listeners hear of nothing.
            if (const auto read = message.find("isRead"); read != message.end() && *read == true)
                return false;
            message["isRead"] = true;
            return true;
        case InboxMessageActionType::Delete: messages.erase(id); return true;
        case InboxMessageActionType::Claim: {
            const std::optional<InboxMessageData> read = AsTheGameReadsIt(message);
            if (!read || read->IsClaimed || !IsLive(*read, _now, false))
                return false;
            Collect(*read, response);
            // What the client claims by itself would be claimed again at every update if it stayed.
            if (read->Type == MessageType::AutoCollect || read->Type == MessageType::GuildGift)
                messages.erase(id);
            else
                message["isClaimed"] = true;
            return true;
        }
        }
        return false;
    }

    /// A global message, which the player's inbox marks by its id. Gives whether the inbox changed.
    bool ApplyToGlobal(Json& inbox, const Json& document, const std::string& id,
                       InteractMessageContentResponse& response) const {
        const auto message = _globals.find(id);
        if (message == _globals.end())
            return false;
        switch (_action) {
        case InboxMessageActionType::Read: return AddTo(inbox, "readMessages", id);
        case InboxMessageActionType::Delete: return AddTo(inbox, "deletedMessages", id);
        case InboxMessageActionType::Claim: {
            const std::optional<InboxMessageData> read = AsTheGameReadsIt(message->second);
            if (!read || Contains(inbox["claimedMessages"], id) || !IsLive(*read, _now, true) ||
                !InboxFilters::Hold(message->second, document, _platform, _now))
                return false;
            Collect(*read, response);
            AddTo(inbox, "claimedMessages", id);
            return true;
        }
        }
        return false;
    }

    const std::vector<std::string>& _ids;
    const InboxMessageActionType _action;
    const bool _isGlobal;
    const std::optional<std::string> _requestId;
    const Json _claim;
    const std::string& _environment;
    const std::string& _platform;
    const std::string& _userId;
    const std::int64_t _now;
    std::map<std::string, Json> _globals;
};

InteractMessageContentResponse EmptyClaim() {
    InteractMessageContentResponse response;
    response.CollectedItems.emplace();
    response.IapIds.emplace();
    return response;
}

} // namespace

std::string SocialService::ClaimMessageContent(const Context& context) {
    const auto request = Content<InteractMessageContentRequest>(context.Request);
    Require(request.MessageIds && request.MessageIds->size() <= MaxIdsPerCall && IsDefined(request.Type) &&
            IsDefined(request.ActionType));
    for (const std::string& id : *request.MessageIds)
        Require(IsId(id));
    InboxAction action(request, context, _clock.UtcNow().ToUnixTimeMilliseconds());
    std::optional<Json> answered;
    if (action.IsGlobal())
        _store.Read([&](IStoreTransaction& transaction) { answered = action.ReadGlobals(transaction); });
    if (answered)
        return Answer(FromJson<InteractMessageContentResponse>(*answered, JsonFormat::Wire()));
    InteractMessageContentResponse response = EmptyClaim();
    if (action.FoundNoGlobals())
        return Answer(response);
    _store.Write([&](IStoreTransaction& transaction) {
        response = EmptyClaim();
        answered = action.Apply(transaction, response);
    });
    if (answered)
        return Answer(FromJson<InteractMessageContentResponse>(*answered, JsonFormat::Wire()));
    return Answer(response);
}

} // namespace brackwold
