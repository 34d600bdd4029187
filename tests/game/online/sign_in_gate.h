#pragma once

#include "tests/backend/support/forwarding_endpoint.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brackwold {

/// Stands in front of the node's sign-in, as a balancer in front of a server does. It can answer that the service is
/// unavailable, as while a node restarts, or hold the next sign-in until the test lets it go on, as a slow network
/// does. It notes the tokens that are signed out. Everything else passes through.
class SignInGate final : public ForwardingEndpoint {
public:
    enum class Mode { Open, Refusing, HoldingNext };

    explicit SignInGate(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    void Set(Mode mode) {
        const std::scoped_lock lock(_mutex);
        _mode = mode;
    }
    /// Sign-ins that reached the gate, refused or not.
    int SignIns() const {
        const std::scoped_lock lock(_mutex);
        return _signIns;
    }
    bool IsHolding() const {
        const std::scoped_lock lock(_mutex);
        return _isHolding;
    }
    /// Lets the held sign-in go on to the service.
    void Release() {
        const std::scoped_lock lock(_mutex);
        _isHolding = false;
        _released.notify_all();
    }
    /// The gate let the held sign-in go by itself, before the test did.
    bool HeldTooLong() const {
        const std::scoped_lock lock(_mutex);
        return _heldTooLong;
    }
    bool HeldSignInAnswered() const {
        const std::scoped_lock lock(_mutex);
        return !_heldToken.empty();
    }
    /// The held sign-in was answered, and its token has been signed out since.
    bool HeldSignInEnded() const {
        const std::scoped_lock lock(_mutex);
        return !_heldToken.empty() && _signedOut.contains(_heldToken);
    }

    SignInAnswer SignIn(const SignInRequest& request) override {
        std::unique_lock lock(_mutex);
        ++_signIns;
        if (_mode == Mode::Refusing)
            throw AccountError(CallableStatusCode::Unavailable, 0);
        if (_mode == Mode::Open) {
            lock.unlock();
            return Service().SignIn(request);
        }
        _mode = Mode::Open;
        _isHolding = true;
        // Shorter than the game waits for an answer, so that the game hears this one, and the node can always stop.
        _heldTooLong = !_released.wait_for(lock, std::chrono::seconds(15), [this] { return !_isHolding; });
        _isHolding = false;
        lock.unlock();
        SignInAnswer answer = Service().SignIn(request);
        lock.lock();
        _heldToken = answer.Token;
        return answer;
    }
    void SignOut(std::string_view token) override {
        {
            const std::scoped_lock lock(_mutex);
            _signedOut.emplace(token);
        }
        Service().SignOut(token);
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _released;
    Mode _mode = Mode::Open;
    int _signIns = 0;
    bool _isHolding = false;
    bool _heldTooLong = false;
    std::string _heldToken;
    std::set<std::string, std::less<>> _signedOut;
};

} // namespace brackwold
