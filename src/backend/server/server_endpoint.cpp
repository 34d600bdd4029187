#include "backend/server/server_endpoint.h"

#include "backend/backend_server.h"

namespace brackwold {
namespace {

/// Serves the functions that BackendServer has. Accounts, the database, documents and listeners need the service on a
/// store, which is not built yet: they answer Unimplemented, as every unbuilt function does.
class FunctionsOnlyEndpoint final : public IBackendEndpoint {
public:
    FunctionsOnlyEndpoint(const IClock& clock, ServerConfig config) : _server(clock, std::move(config)) {}

    SignInAnswer SignIn(const SignInRequest&) override { throw Unbuilt(); }
    SignInAnswer Link(std::string_view, const SignInRequest&) override { throw Unbuilt(); }
    SignInAnswer Unlink(std::string_view, std::string_view) override { throw Unbuilt(); }
    std::optional<SignInAnswer> Reload(std::string_view) override { throw Unbuilt(); }
    void SignOut(std::string_view) override {}
    std::string Call(std::string_view function, std::string_view request, std::string_view) override {
        return _server.Call(function, request);
    }
    DatabaseAnswer Database(const DatabaseRequest&, std::string_view) override { throw Unbuilt(); }
    std::optional<std::string> GetDocument(std::string_view, std::string_view) override { throw Unbuilt(); }
    ListenId Listen(const ListenTarget&, std::string_view, SnapshotSink) override { throw Unbuilt(); }
    void Unlisten(ListenId) override {}
    std::optional<std::string> Bundle(std::string_view) override { return std::nullopt; }

private:
    static FunctionsError Unbuilt() { return FunctionsError(CallableStatusCode::Unimplemented); }

    BackendServer _server;
};

} // namespace

std::unique_ptr<IBackendEndpoint> OpenServerEndpoint(const ServerSettings& settings, const IClock& clock) {
    return std::make_unique<FunctionsOnlyEndpoint>(clock, settings.Config);
}

} // namespace brackwold
