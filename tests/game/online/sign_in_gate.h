#pragma once

#include "backend/i_backend_endpoint.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Stands in front of the node's sign-in, as a balancer in front of a server does. It can answer that the service is
/// unavailable, as while a node restarts. Everything else passes through.
class SignInGate final : public IBackendEndpoint {
public:
    enum class Mode { Open, Refusing };

    explicit SignInGate(IBackendEndpoint& service) : _service(service) {}

    void Set(Mode mode) {
        const std::scoped_lock lock(_mutex);
        _mode = mode;
    }
    /// Sign-ins that reached the gate, refused or not.
    int SignIns() const {
        const std::scoped_lock lock(_mutex);
        return _signIns;
    }

    SignInAnswer SignIn(const SignInRequest& request) override {
        std::unique_lock lock(_mutex);
        ++_signIns;
        if (_mode == Mode::Refusing)
            throw AccountError(CallableStatusCode::Unavailable, 0);
        lock.unlock();
        return _service.SignIn(request);
    }
    void SignOut(std::string_view token) override { _service.SignOut(token); }
    SignInAnswer Link(std::string_view token, const SignInRequest& request) override {
        return _service.Link(token, request);
    }
    SignInAnswer Unlink(std::string_view token, std::string_view provider) override {
        return _service.Unlink(token, provider);
    }
    std::optional<SignInAnswer> Reload(std::string_view token) override { return _service.Reload(token); }
    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        return _service.Call(function, request, token);
    }
    DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) override {
        return _service.Database(request, token);
    }
    std::optional<std::string> GetDocument(std::string_view path, std::string_view token) override {
        return _service.GetDocument(path, token);
    }
    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override {
        return _service.Listen(target, token, std::move(sink));
    }
    void Unlisten(ListenId id) override { _service.Unlisten(id); }
    std::optional<std::string> Bundle(std::string_view uri) override { return _service.Bundle(uri); }

private:
    IBackendEndpoint& _service;
    mutable std::mutex _mutex;
    Mode _mode = Mode::Open;
    int _signIns = 0;
};

} // namespace brackwold
