#pragma once

#include "tests/backend/support/forwarding_endpoint.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brackwold {

/// A node that dies between a call's commit and its answer: the calls that `loses` names run to their end on the
/// service, and the client hears a fault of the service instead of their answers. Everything else passes through.
class AnswerLostEndpoint final : public ForwardingEndpoint {
public:
    using Loses = std::function<bool(std::string_view function, std::string_view request)>;

    AnswerLostEndpoint(IBackendEndpoint& service, Loses loses)
        : ForwardingEndpoint(service), _loses(std::move(loses)) {}

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        std::string answer = Service().Call(function, request, token);
        if (_loses(function, request))
            throw std::runtime_error("the node died before it answered");
        return answer;
    }

private:
    Loses _loses;
};

} // namespace brackwold
