/*
 * Implements the endpoint interface by handing each call to another endpoint and returning its
 * result unchanged. A test class derives from it, overrides the calls that should behave
 * differently and reaches the service behind through the protected accessor. Control runs one way:
 * a call that the service makes on itself does not come back through here, so an override sees
 * only calls made on the wrapper.
 */
#pragma once

#include "backend/i_backend_endpoint.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Passes every call through to the service behind it, so that a test's stand-in in front of a node (a balancer, a
/// node that dies before it answers) overrides only the calls that it changes.
class ForwardingEndpoint : public IBackendEndpoint {
public:
    // Keeps a reference without owning it, so the service must outlive this object.
    explicit ForwardingEndpoint(IBackendEndpoint& service) : _service(service) {}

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
        return _service.Call(function, request, token);
    }
    DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) override {
        return _service.Database(request, token);
    }
    std::optional<std::string> GetDocument(std::string_view path, std::string_view token) override {
        return _service.GetDocument(path, token);
    }
    // The sink is moved on and not stored here. The id returned is the service's own, so Unlisten
    // can hand it back untranslated.
    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override {
        return _service.Listen(target, token, std::move(sink));
    }
    void Unlisten(ListenId id) override { _service.Unlisten(id); }
    std::optional<std::string> CallerAccount(std::string_view token) override { return _service.CallerAccount(token); }
    bool Issued(std::string_view token) override { return _service.Issued(token); }
    bool KnownLive(std::string_view token) override { return _service.KnownLive(token); }
    std::optional<std::string> Bundle(std::string_view uri) override { return _service.Bundle(uri); }

protected:
    // An override chooses when to call this: AnswerLostEndpoint does so before it throws, so the
    // service's work is already done.
    IBackendEndpoint& Service() { return _service; }

private:
    IBackendEndpoint& _service;
};

} // namespace brackwold
