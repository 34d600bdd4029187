#pragma once

#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brackwold {

/// Stands in front of the node and, while it is told to, holds every call of one function, as a node that has stopped
/// for a while does: the call waits until the test lets it go on, and then runs on the service as it would have. The
/// game, which gives up on an answer sooner, hears a time-out meanwhile. Or the test loses the held calls on the way,
/// as a network that drops them does: the service never sees them. Everything else passes through.
class HeldCalls final : public ForwardingEndpoint {
public:
    HeldCalls(IBackendEndpoint& service, std::string function)
        : ForwardingEndpoint(service), _function(std::move(function)) {}

    void Hold() {
        const std::scoped_lock lock(_mutex);
        _isHolding = true;
        _isLosing = false;
    }
    /// Lets every held call go on to the service.
    void Release() {
        const std::scoped_lock lock(_mutex);
        _isHolding = false;
        _released.notify_all();
    }
    /// Lets every held call go on its way, and lost: it fails and the service never sees it.
    void Lose() {
        const std::scoped_lock lock(_mutex);
        _isHolding = false;
        _isLosing = true;
        _released.notify_all();
    }
    /// Calls of the function that have reached the node, held or not.
    int Calls() const {
        const std::scoped_lock lock(_mutex);
        return _calls;
    }

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        if (function == _function) {
            std::unique_lock lock(_mutex);
            ++_calls;
            const bool isHeld = _isHolding;
            // Bounded, so that the node can always stop.
            _released.wait_for(lock, std::chrono::seconds(60), [this] { return !_isHolding; });
            if (isHeld && _isLosing)
                throw std::runtime_error("the request was lost on the way");
        }
        return Service().Call(function, request, token);
    }

private:
    const std::string _function;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _isHolding = false;
    bool _isLosing = false;
    int _calls = 0;
};

/// The real game against a node that, while it is told to, holds the calls of one function for longer than the game
/// waits for their answers.
class HeldCallsGameTest : public ServerNodeGameTest {
protected:
    HeldCallsGameTest(std::string name, std::string function)
        : ServerNodeGameTest(
              {.Name = std::move(name), .Front = [function = std::move(function)](IBackendEndpoint& service) {
                   return std::make_unique<HeldCalls>(service, function);
               }}) {}

    /// A call that the node still held would keep it from stopping.
    ~HeldCallsGameTest() override { Node().Release(); }

    HeldCalls& Node() const { return FrontAs<HeldCalls>(); }
};

} // namespace brackwold
