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

std::string GuildService::SendChatMessage(const Context& context) {
    using enum GuildChatMessageType;
    const auto request = Content<SendGuildMessageRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const GuildChatMessageType type = request.MessageType;
    const std::string message = request.Message.value_or("");
    if (!IsDefined(type) || type == System || type == GuildMissionComplete)
        return Refused(Codes::InvalidRequest);
    const bool isClaim = type == InteractedWithDonation || type == BattlePassClaimedGift;
    const bool isNumber = !message.empty() && message.size() <= 9 &&
                          std::ranges::all_of(message, [](char c) { return c >= '0' && c <= '9'; });
    if ((type == Text && (message.empty() || !GuildRules::IsValidText(message, GuildRules::MaxChatCharacters))) ||
        ((type == NewAreaUnlocked || type == NewHardAreaUnlocked) && !isNumber) ||
        ((type == ShareRun || type == GiftRequest || type == GuildOfferBought) &&
         message.size() > GuildRules::MaxPayloadBytes) ||
        (isClaim && !IsId(request.Message)))
        return Refused(Codes::InvalidRequest);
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
        refusal = Codes::None;
        const std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        // A claim sent again is answered as the first one was, even after the caller left the guild. The caller's
        // document comes before its answers, as in every claim of the caller.
        if (requestId && ClaimAnswers::Find(transaction, environment, context.UserId, BackendFunctions::SendMessageFunc,
                                            *requestId, claim))
            return;
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        const Json author = UserJson(context.UserId, *social);
        Json line = {
            {"type", static_cast<int>(type)}, {"subType", 0}, {"message", message}, {"members", Json::array({author})}};
        const std::string chat = Chat(environment, *request.GuildId);
        switch (type) {
        case GiftRequest: {
            // Which of the gifts is the player's choice; what and how much is the service's.
            int itemId = 0;
            try {
                itemId = ParseJson(message).at("Payout").at("Id").get<int>();
            } catch (const std::exception&) {
                return void(refusal = Codes::InvalidRequest);
            }
            const auto gift = std::ranges::find(_config.Guilds.Gifts, itemId, &GuildGiftSettings::ItemId);
            if (gift == _config.Guilds.Gifts.end())
                return void(refusal = Codes::InvalidRequest);
            Json& summary = (*social)["guild"];
            const std::int64_t last = summary.value("lastHelpRequest", std::int64_t{0});
            if (now < last + _config.Guilds.GiftRequestCooldownHours * 3600'000LL)
                return void(refusal = Codes::DonationRequestCooldown);
            const int chapter = social->value("stats", Json::object()).value("highestUnlockedChapter", 0);
            line["item"] = {{"Id", itemId}, {"Amount", GiftAmount(*gift, chapter)}, {"Level", 0}};
            line["maxDonation"] = _config.Guilds.MaxDonation;
            line["message"] = "";
            summary["lastHelpRequest"] = now;
            Write(transaction, Social(environment), context.UserId, *social);
            break;
        }
        case InteractedWithDonation:
        case BattlePassClaimedGift: {
            std::optional<Json> target = Read(transaction, chat, message);
            const GuildChatMessageType wanted = type == InteractedWithDonation ? GiftRequest : BattlePassOwnership;
            if (!target || target->value("type", -1) != static_cast<int>(wanted) ||
                target->value("members", Json::array()).empty())
                return void(refusal = Codes::InvalidRequest);
            const std::string owner = (*target)["members"][0].value("userId", "");
            Json& helpers = (*target)["userInteractedIds"];
            if (!helpers.is_array())
                helpers = Json::array();
            if (owner == context.UserId)
                return void(refusal = Codes::InvalidRequest);
            if (std::ranges::find(helpers, Json(context.UserId)) != helpers.end())
                return void(refusal = type == InteractedWithDonation ? Codes::MaximumDonationsReached
                                                                     : Codes::RewardsAlreadyCollected);
            if (type == InteractedWithDonation && static_cast<int>(helpers.size()) >= target->value("maxDonation", 0))
                return void(refusal = Codes::MaximumDonationsReached);
            helpers.push_back(context.UserId);
            Write(transaction, chat, message, *target, target->value("timestamp", std::int64_t{0}));
            if (type == InteractedWithDonation)
                SendInbox(transaction, environment, context.UserId, owner, inboxId,
                          InboxJson(MessageType::GuildGift, 0, "", author,
                                    Json::array({target->value("item", Json::object())}), now));
            if (requestId)
                ClaimAnswers::Keep(transaction, environment, context.UserId, BackendFunctions::SendMessageFunc,
                                   *requestId, claim, Json::object());
            break;
        }
        case GuildOfferBought:
            // What the members get from a bought offer is the service's to say, never the buyer's client's; until it
            // says so the line names no items.
            line["message"] = "[]";
            break;
        case BattlePassOwnership:
            if (social->value("battlePass", Json::object()).value("battlePassType", 0) != 1)
                return void(refusal = Codes::InvalidRequest);
            line["message"] = "";
            break;
        default: break;
        }
        AddLine(transaction, environment, *request.GuildId, lineId, now, std::move(line));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

void GuildService::TrimChats() {
    const auto kept = static_cast<std::int64_t>(_config.Guilds.ChatLinesKept);
    for (const char* environment : Environments) {
        // Counted on the chats' rank index first, so that only the guilds with something to remove are written.
        std::vector<std::pair<std::string, bool>> due;
        _store.Read([&](IStoreTransaction& transaction) {
            for (const StoredDocument& guild : transaction.DocumentsByRank(Guilds(environment), std::nullopt, 0)) {
                const bool isEmpty = ParseJson(guild.Json).value("members", Json::object()).empty();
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
