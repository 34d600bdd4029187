#pragma once

namespace brackwold {

/// The service that the game runs itself gives its signed-in account the operators' rights when the game's own tools
/// ask. A shared server takes its operators from its settings alone, so nothing binds this beside it.
class IEmbeddedOperatorRights {
public:
    virtual ~IEmbeddedOperatorRights() = default;

    virtual void GrantOperator() = 0;
};

} // namespace brackwold
