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

/// What a claim of the message pays: its items and its purchase.
void Collect(const Json& message, InteractMessageContentResponse& response) {
    if (const auto items = message.find("items"); items != message.end() && items->is_array())
        for (const Json& item : *items)
            if (item.is_object())
                response.CollectedItems->push_back(FromJson<MsgItemDto>(item, JsonFormat::Wire()));
    if (const int iap = message.value("iapId", -1); iap >= 0)
        response.IapIds->push_back(iap);
}

bool IsLive(const Json& message, std::int64_t now, bool needsExpiry) {
    const std::int64_t expiry = message.value("expirationTimestamp", std::int64_t{0});
    return expiry > 0 ? expiry > now : !needsExpiry;
}

} // namespace

std::string SocialService::ClaimMessageContent(const Context& context) {
    const auto request = Content<InteractMessageContentRequest>(context.Request);
    Require(request.MessageIds && request.MessageIds->size() <= MaxIdsPerCall && IsDefined(request.Type) &&
            IsDefined(request.ActionType));
    for (const std::string& id : *request.MessageIds)
        Require(IsId(id));
    // Only a claim pays, so only a claim's answer is kept; reading or deleting again changes nothing anyway.
    const bool isClaim = request.ActionType == InboxMessageActionType::Claim;
    const std::optional<std::string> requestId = isClaim ? request.RequestId : std::nullopt;
    Require(!requestId || ClaimAnswers::IsRequestId(*requestId));
    const std::string& environment = context.Request.Environment;
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    const bool isGlobal = request.Type == InboxType::Global;
    const Json claim = {{"type", static_cast<int>(request.Type)}, {"messages", *request.MessageIds}};
    const auto kept = [&](IStoreTransaction& transaction) {
        return requestId ? ClaimAnswers::Find(transaction, environment, context.UserId,
                                              BackendFunctions::ClaimMessageContentFunc, *requestId, claim)
                         : std::nullopt;
    };
    // Global messages are read before the player's document is taken, so that many players claiming one message do
    // not wait for each other on its row.
    std::map<std::string, Json> globals;
    std::optional<Json> answered;
    if (isGlobal)
        _store.Read([&](IStoreTransaction& transaction) {
            globals.clear();
            // A claim sent again is answered as the first time, even once its message has gone.
            answered = kept(transaction);
            if (answered)
                return;
            for (const std::string& id : *request.MessageIds)
                if (std::optional<Json> message = Read(transaction, GlobalInbox(environment), id))
                    globals.emplace(id, std::move(*message));
        });
    if (answered)
        return Answer(FromJson<InteractMessageContentResponse>(*answered, JsonFormat::Wire()));

    InteractMessageContentResponse response;
    response.CollectedItems.emplace();
    response.IapIds.emplace();
    // None of the messages is there (any more): there is nothing to mark or pay, and the document is not taken.
    if (isGlobal && globals.empty())
        return Answer(response);
    _store.Write([&](IStoreTransaction& transaction) {
        response.CollectedItems->clear();
        response.IapIds->clear();
        answered.reset();
        std::optional<Json> document = Read(transaction, Social(environment), context.UserId);
        if (!document)
            return;
        // Held after the player's document, as every claim of the player takes it: the same claim arriving twice
        // at once finds the first one's answer here.
        answered = kept(transaction);
        if (answered)
            return;
        Json& inbox = (*document)["inbox"];
        if (!inbox.is_object())
            inbox = Json::object();
        if (!inbox["messages"].is_object())
            inbox["messages"] = Json::object();
        Json& messages = inbox["messages"];
        bool changed = false;
        for (const std::string& id : *request.MessageIds) {
            if (!isGlobal) {
                // An id that is not the player's own is no message of theirs: nothing happens.
                const auto found = messages.find(id);
                if (found == messages.end() || !found->is_object())
                    continue;
                Json& message = *found;
                switch (request.ActionType) {
                case InboxMessageActionType::Read:
                    // A message read again changes nothing, and its listeners hear of nothing.
                    if (const auto read = message.find("isRead"); read != message.end() && *read == true)
                        continue;
                    message["isRead"] = true;
                    break;
                case InboxMessageActionType::Delete: messages.erase(id); break;
                case InboxMessageActionType::Claim: {
                    if (message.value("isClaimed", false) || !IsLive(message, now, false))
                        continue;
                    Collect(message, response);
                    const int type = message.value("type", 0);
                    // What the client claims by itself would be claimed again at every update if it stayed.
                    if (type == static_cast<int>(MessageType::AutoCollect) ||
                        type == static_cast<int>(MessageType::GuildGift))
                        messages.erase(id);
                    else
                        message["isClaimed"] = true;
                    break;
                }
                }
                changed = true;
                continue;
            }
            const auto message = globals.find(id);
            if (message == globals.end())
                continue;
            switch (request.ActionType) {
            case InboxMessageActionType::Read:
                if (!AddTo(inbox, "readMessages", id))
                    continue;
                break;
            case InboxMessageActionType::Delete:
                if (!AddTo(inbox, "deletedMessages", id))
                    continue;
                break;
            case InboxMessageActionType::Claim:
                if (Contains(inbox["claimedMessages"], id) || !IsLive(message->second, now, true) ||
                    !InboxFilters::Hold(message->second, *document, context.Request.Platform, now))
                    continue;
                Collect(message->second, response);
                AddTo(inbox, "claimedMessages", id);
                break;
            }
            changed = true;
        }
        if (!changed)
            return;
        Write(transaction, Social(environment), context.UserId, *document);
        if (requestId)
            ClaimAnswers::Keep(transaction, environment, context.UserId, BackendFunctions::ClaimMessageContentFunc,
                               *requestId, claim, ToJson(response, JsonFormat::Wire()));
    });
    if (answered)
        return Answer(FromJson<InteractMessageContentResponse>(*answered, JsonFormat::Wire()));
    return Answer(response);
}

} // namespace brackwold
