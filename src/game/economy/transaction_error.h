#pragma once

#include <cstdint>
#include <stdexcept>

namespace brackwold {

/// A change of holdings that cannot be made.
class TransactionError : public std::logic_error {
public:
    using logic_error::logic_error;
};

inline void RequireNotNegative(std::int64_t amount) {
    if (amount < 0)
        throw TransactionError("Amount has to be greater than zero.");
}

} // namespace brackwold
