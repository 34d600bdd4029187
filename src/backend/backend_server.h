#pragma once

#include "backend/protocol/backend_messages.h"
#include "backend/i_backend_endpoint.h"
#include "backend/server_config.h"

#include <functional>
#include <string_view>

namespace brackwold {

class IClock;

/// The other side of the online features. Texts go in and texts come out, so it is all the same to it whether they
/// have crossed a network.
class BackendServer {
public:
    /// Gives the JSON of a BackendResponseDTO.
    using Function = std::function<std::string(const BackendRequest&)>;

    BackendServer(const IClock& clock, ServerConfig config);
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    void AddFunction(std::string name, Function function) { _functions.Add(std::move(name), std::move(function)); }

    /// Runs a function on the JSON of a BackendRequest. Throws FunctionsError for an unknown function, a malformed
    /// request and a fault of the function.
    std::string Call(std::string_view name, std::string_view request) const;

    const OrderedDictionary<std::string, std::string>& RemoteValues() const { return _config.RemoteValues; }

private:
    std::string RetrieveServerSettings() const;

    const IClock& _clock;
    ServerConfig _config;
    OrderedDictionary<std::string, Function> _functions;
};

} // namespace brackwold
