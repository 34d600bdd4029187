#include "backend/claim_answers.h"
#include "backend/guilds/guild_mission_service.h"
#include "backend/guilds/guild_rules.h"
#include "backend/guilds/guild_service.h"
#include "backend/guilds/guild_service_parts.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/time/i_clock.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

using namespace SocialDocuments;
using namespace GuildParts;

namespace {

/// Whether a line of the type holds what that type holds: a text within the chat's limits, a chapter's number, a
/// payload of a bounded size, or the id of the line that a claim is about.
bool IsWellFormed(GuildChatMessageType type, const std::string& message, const SendGuildMessageRequest& request) {
    using enum GuildChatMessageType;
    const bool isNumber = !message.empty() && message.size() <= 9 &&
                          std::ranges::all_of(message, [](char c) { return c >= '0' && c <= '9'; });
    switch (type) {
    case Text: return !message.empty() && GuildRules::IsValidText(message, GuildRules::MaxChatCharacters);
    case NewAreaUnlocked:
    case NewHardAreaUnlocked: return isNumber;
    case ShareRun:
    case GiftRequest:
    case GuildOfferBought: return message.size() <= GuildRules::MaxPayloadBytes;
    case InteractedWithDonation:
    case BattlePassClaimedGift: return IsId(request.Message);
    default: return true;
    }
}

/// A line that a member sends, in the transaction that adds it.
struct ChatPost {
    IStoreTransaction& Transaction;
    std::string_view Environment;
    const std::string& GuildId;
    const std::string& CallerId;
    /// The sender's social document.
    Json& Social;
    /// The line as it will be added.
    Json& Line;
    std::int64_t Now;
    const std::string& InboxId;
};

/// Asks the guild for a gift. Which of the gifts is the player's choice; what and how much is the service's.
Codes RequestGift(const ChatPost& post, const std::string& message, const GuildSettings& settings) {
    int itemId = 0;
    try {
        // Read as a record's int is: a whole number within range, never a float or a wider integer cut down.
        itemId = FromJson<int>(ParseJson(message).at("Payout").at("Id"), JsonFormat::Request());
    } catch (const std::exception&) {
        return Codes::InvalidRequest;
    }
    const auto gift = std::ranges::find(settings.Gifts, itemId, &GuildGiftSettings::ItemId);
    if (gift == settings.Gifts.end())
        return Codes::InvalidRequest;
    Json& summary = post.Social["guild"];
    const std::int64_t last = summary.value("lastHelpRequest", std::int64_t{0});
    if (post.Now < last + settings.GiftRequestCooldownHours * 3600'000LL)
        return Codes::DonationRequestCooldown;
    const int chapter = post.Social.value("stats", Json::object()).value("highestUnlockedChapter", 0);
    post.Line["item"] = {{"Id", itemId}, {"Amount", GiftAmount(*gift, chapter)}, {"Level", 0}};
    post.Line["maxDonation"] = settings.MaxDonation;
    post.Line["message"] = "";
    summary["lastHelpRequest"] = post.Now;
    Write(post.Transaction, Social(post.Environment), post.CallerId, post.Social);
    return Codes::None;
}

/// Helps with a gift request, whose owner gets the gift in his inbox, or claims the gift of a pass owner's line. Each
/// member does either once for a line, and never for his own.
Codes ClaimGift(const ChatPost& post, GuildChatMessageType type, const std::string& targetId) {
    using enum GuildChatMessageType;
    const std::string chat = Chat(post.Environment, post.GuildId);
    std::optional<Json> target = Read(post.Transaction, chat, targetId);
    const GuildChatMessageType wanted = type == InteractedWithDonation ? GiftRequest : BattlePassOwnership;
    if (!target || target->value("type", -1) != static_cast<int>(wanted) ||
        target->value("members", Json::array()).empty())
        return Codes::InvalidRequest;
    const std::string owner = (*target)["members"][0].value("userId", "");
    Json& helpers = (*target)["userInteractedIds"];
    if (!helpers.is_array())
        helpers = Json::array();
    if (owner == post.CallerId)
        return Codes::InvalidRequest;
    if (std::ranges::find(helpers, Json(post.CallerId)) != helpers.end())
        return type == InteractedWithDonation ? Codes::MaximumDonationsReached : Codes::RewardsAlreadyCollected;
    if (type == InteractedWithDonation && static_cast<int>(helpers.size()) >= target->value("maxDonation", 0))
        return Codes::MaximumDonationsReached;
    helpers.push_back(post.CallerId);
    Write(post.Transaction, chat, targetId, *target, target->value("timestamp", std::int64_t{0}));
    if (type == InteractedWithDonation)
        SendInbox(post.Transaction, post.Environment, post.CallerId, owner, post.InboxId,
                  InboxJson(MessageType::GuildGift, 0, "", UserJson(post.CallerId, post.Social),
                            Json::array({target->value("item", Json::object())}), post.Now));
    return Codes::None;
}

/// Fills in and checks what the line's type asks for, before the line is added.
Codes Complete(const ChatPost& post, GuildChatMessageType type, const std::string& message,
               const GuildSettings& settings) {
    using enum GuildChatMessageType;
    switch (type) {
    case GiftRequest: return RequestGift(post, message, settings);
    case InteractedWithDonation:
    case BattlePassClaimedGift: return ClaimGift(post, type, message);
    case GuildOfferBought:
        // What the members get from a bought offer is the service's to say, never the buyer's client's; until it says
        // so the line names no items.
        post.Line["message"] = "[]";
        return Codes::None;
    case BattlePassOwnership:
        if (post.Social.value("battlePass", Json::object()).value("battlePassType", 0) != 1)
            return Codes::InvalidRequest;
        post.Line["message"] = "";
        return Codes::None;
    default: return Codes::None;
    }
}

} // namespace

std::string GuildService::SendChatMessage(const Context& context) {
    using enum GuildChatMessageType;
    const auto request = Content<SendGuildMessageRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const GuildChatMessageType type = request.MessageType;
    const std::string message = request.Message.value_or("");
    if (!IsDefined(type) || type == System || type == GuildMissionComplete || !IsWellFormed(type, message, request))
        return Refused(Codes::InvalidRequest);
    const bool isClaim = type == InteractedWithDonation || type == BattlePassClaimedGift;
    const std::optional<std::string> requestId = isClaim ? request.RequestId : std::nullopt;
    Require(!requestId || ClaimAnswers::IsRequestId(*requestId));
    CountChatLine(context.UserId);
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    // A claim names its line and what kind of gift it takes.
    const Json claim = {{"guild", *request.GuildId}, {"type", static_cast<int>(type)}, {"message", message}};
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        const bool isMember = CallersGuild(transaction, environment, *request.GuildId, context.UserId).has_value();
        std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        // A claim sent again is answered as the first one was, even after the caller left the guild. The caller's
        // document comes before its answers, as in every claim of the caller.
        refusal = Codes::None;
        if (requestId && ClaimAnswers::Find(transaction, environment, context.UserId, BackendFunctions::SendMessageFunc,
                                            *requestId, claim))
            return;
        if (!isMember)
            return void(refusal = Codes::UserNotInGuild);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        Json line = {{"type", static_cast<int>(type)},
                     {"subType", 0},
                     {"message", message},
                     {"members", Json::array({UserJson(context.UserId, *social)})}};
        const ChatPost post{transaction, environment, *request.GuildId, context.UserId, *social, line, now, inboxId};
        refusal = Complete(post, type, message, _config.Guilds);
        if (refusal != Codes::None)
            return;
        if (requestId)
            ClaimAnswers::Keep(transaction, environment, context.UserId, BackendFunctions::SendMessageFunc, *requestId,
                               claim, Json::object());
        AddLine(transaction, environment, *request.GuildId, lineId, now, std::move(line));
    });
    return Reply(refusal);
}

void GuildService::TrimChats() {
    const auto kept = static_cast<std::int64_t>(_config.Guilds.ChatLinesKept);
    for (const char* environment : Environments) {
        // Counted on the chats' rank index first, so that only the guilds with something to remove are written.
        std::vector<std::pair<std::string, bool>> due;
        _store.Read([&](IStoreTransaction& transaction) {
            for (const StoredDocument& guild : transaction.DocumentsByRank(Guilds(environment), std::nullopt, 0)) {
                const bool isEmpty = GuildOf(guild).Members.Count() == 0;
                if (isEmpty || transaction.CountByRank(Chat(environment, guild.Id), std::nullopt) > kept)
                    due.emplace_back(guild.Id, isEmpty);
            }
        });
        for (const auto& [guildId, isEmpty] : due) {
            _store.Write([&](IStoreTransaction& transaction) {
                const std::string chat = Chat(environment, guildId);
                const std::vector<StoredDocument> lines = transaction.DocumentsByRank(chat, std::nullopt, 0);
                const std::size_t keep = isEmpty ? 0 : static_cast<std::size_t>(kept);
                for (std::size_t i = 0; i + keep < lines.size(); ++i) {
                    transaction.RemoveDocument(chat, lines[i].Id);
                    transaction.Changed(chat + "/" + lines[i].Id);
                }
                if (isEmpty) {
                    transaction.RemoveDocument(Guilds(environment), guildId);
                    transaction.Changed(Guilds(environment) + "/" + guildId);
                }
            });
        }
    }
}

} // namespace brackwold
