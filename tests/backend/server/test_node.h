#pragma once

#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "backend/server/server_endpoint.h"
#include "base/records/serialization.h"
#include "base/time/system_clock.h"

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

/// One node of the shared server: the service on the database and its HTTP server, on a port of its own.
struct Node {
    Node(const std::string& database, std::vector<std::string> operators,
         std::chrono::milliseconds roomQuietTime = OutageSpell::RoomQuietTime) {
        Settings.Port = 0;
        Settings.Threads = 2;
        Settings.Config.Database = database;
        Settings.Config.Operators = std::move(operators);
        Service.emplace(Settings, Clock, roomQuietTime);
        Server.emplace(Service->Endpoint(), Settings, ServerRoutes::RemoteValuesSource{}, HttpTimeouts{},
                       NodeProbes{.Ready = [this] { return Service->Ready(); },
                                  .Store = [this] { return Service->StoreCounts(); },
                                  .ListenersLag = [this] { return Service->ListenersLagSeconds(); }});
        Server->Start();
        Url = BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", Server->Port()));
        Client.emplace(Url);
    }

    HttpReply Send(std::string_view method, const std::string& target, const std::string& token,
                   const std::string& body = "") {
        return Client->Send(method, target, token, body);
    }

    SignInAnswer SignIn(const std::string& secret) {
        const HttpReply reply =
            Send("POST", std::string(Wire::SignIn), "", Serialize(SignInRequest{"device", secret}, Wire::Format));
        ThrowIfRefused(reply);
        return ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
    }

    SystemClock Clock;
    ServerSettings Settings;
    std::optional<ServerService> Service;
    std::optional<HttpServer> Server;
    BackendUrl Url;
    std::optional<HttpClientConnection> Client;
};

} // namespace brackwold
