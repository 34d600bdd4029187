#pragma once

#include "backend/i_backend_endpoint.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brackwold {

/// A node that dies between a call's commit and its answer: the calls that `loses` names run to their end on the
/// service, and the client hears a fault of the service instead of their answers. Everything else passes through.
class AnswerLostEndpoint final : public IBackendEndpoint {
public:
    using Loses = std::function<bool(std::string_view function, std::string_view request)>;

    AnswerLostEndpoint(IBackendEndpoint& service, Loses loses) : _service(service), _loses(std::move(loses)) {}

    SignInAnswer SignIn(const SignInRequest& request) override { return _service.SignIn(request); }
    SignInAnswer Link(std::string_view token, const SignInRequest& request) override {
        return _service.Link(token, request);
    }
    SignInAnswer Unlink(std::string_view token, std::string_view provider) override {
        return _service.Unlink(token, provider);
    }
    std::optional<SignInAnswer> Reload(std::string_view token) override { return _service.Reload(token); }
    void SignOut(std::string_view token) override { _service.SignOut(token); }
    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        std::string answer = _service.Call(function, request, token);
        if (_loses(function, request))
            throw std::runtime_error("the node died before it answered");
        return answer;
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
    Loses _loses;
};

} // namespace brackwold
