/*
 * Gives guild tests short helpers that act through the server and look at the results in the
 * store. Requests are serialized, wrapped in an envelope and sent with the player's token, while
 * the document and chat readers bypass the server and read the store directly. The base's SetUp
 * must have run first, since it makes both, and a test begins with Create to get a player to act
 * as.
 */
#pragma once

#include "backend/backend_server.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "tests/backend/support/service_on_store.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {

/// The service with players who call it as the game does.
struct GuildFixture : ServiceOnStore {
    using Codes = BackendResponseCodes;

    /// Of every call, and of the documents read back.
    std::string Environment = "production";

    struct Player {
        std::string Token;
        std::string UserId;
    };

    // The device secret is the character repeated 64 times, so players of one test need different
    // characters, such as 'a' and 'b'. Sign-in comes first because the creating call carries its
    // token. A refused creation fails the test but still returns the player.
    Player Create(char secret, const std::string& name, int chapter = 12) {
        const SignInAnswer answer = server->SignIn({"device", std::string(64, secret)});
        const Player player{answer.Token, answer.UserId};
        CreateUserRequest request{name, "3", StatsData{}, BattlePassData{}};
        request.Stats->HighestUnlockedChapter = chapter;
        EXPECT_TRUE(Answer(Call(player, BackendFunctions::CreateUserFunc, Serialize(request))).Success);
        return player;
    }

    // The content is serialized already and travels as text inside the serialized BackendRequest.
    std::string Call(const Player& player, const char* function, const std::string& content) {
        return server->Call(function, Serialize(BackendRequest{1, Environment, "android", content}), player.Token);
    }

    // The default T suits calls of which only the success or the error code matters.
    template <typename T = EmptyResponse>
    BackendResponseDTO<T> Answer(const std::string& text) {
        return ParseRecord<BackendResponseDTO<T>>(text, JsonFormat::Wire());
    }

    /// The error code of a call, 0 for a success.
    template <typename Request>
    int Code(const Player& player, const char* function, const Request& request) {
        return Answer(Call(player, function, Serialize(request))).ErrorCode;
    }

    // The id comes from the founder's stored social document, not from the call's answer.
    std::string Found(const Player& founder, const std::string& name, GuildStatusType status = GuildStatusType::Open) {
        CreateGuildRequest request{name, "We hunt", "en", status, GuildActivityType::Casual, 0, "Forged", "99", {}};
        EXPECT_EQ(Code(founder, BackendFunctions::CreateGuildFunc, request), 0);
        return GuildIdOf(founder);
    }

    void Join(const Player& player, const std::string& guildId) {
        EXPECT_EQ(Code(player, BackendFunctions::JoinGuildFunc, JoinGuildRequest{guildId, "", {}, {}}), 0);
    }

    // A document that does not exist gives a default Json.
    Json Document(const std::string& collection, const std::string& id) {
        std::optional<std::string> text;
        store->Read([&](IStoreTransaction& transaction) { text = transaction.Document(collection, id); });
        return text ? ParseJson(*text) : Json();
    }
    Json Social(const Player& player) { return Document(Environment + "-social", player.UserId); }
    std::string GuildIdOf(const Player& player) { return Social(player).value("guildId", ""); }
    Json Guild(const std::string& guildId) { return Document(Environment + "-guilds", guildId); }

    // In production, guild g1 is read from production-guilds/g1/chat. Ids are appended, so pass an
    // empty vector if ids[i] is to match the i-th message.
    std::vector<MessageContent> Chat(const std::string& guildId, std::vector<std::string>* ids = nullptr) {
        std::vector<StoredDocument> lines;
        store->Read([&](IStoreTransaction& transaction) {
            lines = transaction.DocumentsByRank(Environment + "-guilds/" + guildId + "/chat", std::nullopt, 0);
        });
        std::vector<MessageContent> chat;
        for (const StoredDocument& line : lines) {
            chat.push_back(ParseRecord<MessageContent>(line.Json, JsonFormat::Wire()));
            if (ids)
                ids->push_back(line.Id);
        }
        return chat;
    }
};

} // namespace brackwold
