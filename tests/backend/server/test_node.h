/*
 * Runs a whole node inside the test's own process: the constructor builds the service on the
 * database, puts the HTTP server over the service's endpoint, starts it and makes a client for the
 * port it got. Requests from Send and SignIn then go over the loopback like a real client's.
 */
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
    Node(const std::string& database, std::vector<std::string> operators, OutageTimes outageTimes = {})
        : Node(SettingsOf(database, std::move(operators)), outageTimes) {}

    explicit Node(ServerSettings settings, OutageTimes outageTimes = {}, HttpTimeouts timeouts = {})
        : Settings(std::move(settings)) {
        Service.emplace(Settings, Clock, outageTimes);
        // The probes keep this Node's address and look into its Service when they are called, so a
        // Node has to stay where it was built.
        Server.emplace(Service->Endpoint(), Settings, ServerRoutes::RemoteValuesSource{}, timeouts,
                       NodeProbes{.Ready = [this] { return Service->Ready(); },
                                  .Store = [this] { return Service->StoreCounts(); },
                                  .ListenersLag = [this] { return Service->ListenersLagSeconds(); },
                                  .Telemetry = [this] { return Service->TelemetryTaken(); },
                                  .TokenKey = [this] { return Service->TokenKeyChanges(); }});
        Server->Start();
        // With port 0 in the settings the system picks the port, so the address comes from the
        // server once it has started, not from Settings.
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
        // A refusal throws here, before its body could be parsed as a sign-in's answer.
        ThrowIfRefused(reply);
        return ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
    }

    /// On a port of its own, with two threads.
    static ServerSettings SettingsOf(const std::string& database, std::vector<std::string> operators) {
        ServerSettings settings;
        settings.Port = 0;
        settings.Threads = 2;
        settings.Config.Database = database;
        settings.Config.Operators = std::move(operators);
        return settings;
    }

    // Members are destroyed from the last up: the client goes first, then the server, and only
    // then the service that its endpoint and probes use.
    SystemClock Clock;
    ServerSettings Settings;
    std::optional<ServerService> Service;
    std::optional<HttpServer> Server;
    BackendUrl Url;
    std::optional<HttpClientConnection> Client;
};

} // namespace brackwold
