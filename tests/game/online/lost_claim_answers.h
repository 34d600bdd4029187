#pragma once

#include "tests/backend/support/answer_lost_endpoint.h"
#include "tests/game/online/server_node.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwold {

/// Stands between the node's service and its HTTP server, and, while it is told to, loses the answer to every claim
/// that it is given to know: the claim is made and kept, and the game hears a fault of the service. It notes the
/// request id of every such claim that reaches it.
class LostClaimAnswers {
public:
    /// The request id that a call carries if it is a claim (empty for a claim sent with none), or nothing.
    using ClaimOf = std::function<std::optional<std::string>(std::string_view function, std::string_view request)>;

    explicit LostClaimAnswers(ClaimOf claimOf) : _claimOf(std::move(claimOf)) {}

    void LoseAnswers(bool losing) {
        const std::scoped_lock lock(_mutex);
        _losing = losing;
    }
    /// The claims that reached the node, each by its request id.
    std::vector<std::string> Claims() const {
        const std::scoped_lock lock(_mutex);
        return _claims;
    }

protected:
    ServerNode::FrontFactory Front() {
        return [this](IBackendEndpoint& service) {
            return std::make_unique<AnswerLostEndpoint>(
                service,
                [this](std::string_view function, std::string_view request) { return Loses(function, request); });
        };
    }

private:
    bool Loses(std::string_view function, std::string_view request) {
        std::optional<std::string> requestId = _claimOf(function, request);
        if (!requestId)
            return false;
        const std::scoped_lock lock(_mutex);
        _claims.push_back(std::move(*requestId));
        return _losing;
    }

    ClaimOf _claimOf;
    mutable std::mutex _mutex;
    bool _losing = false;
    std::vector<std::string> _claims;
};

} // namespace brackwold
