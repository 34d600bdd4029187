#pragma once

#include "base/records/record.h"

#include <string>

namespace brackwold {

/// A store's receipt for one transaction, to be checked before the purchase is granted.
struct VerifyReceiptRequest {
    /// As the store gave it: its content and the store's signature.
    std::string Receipt;
    std::string TransactionId;
    std::string StoreId;
    RECORD(VerifyReceiptRequest, Receipt, TransactionId, StoreId);
};

/// What a receipt vouches for, as the store writes it.
struct ReceiptContentDto {
    std::string TransactionId;
    std::string StoreId;
    /// "Consumable", "NonConsumable" or "Subscription".
    std::string Kind;
    /// Only "Purchased" is paid.
    std::string State;
    bool Restored = false;
    RECORD(ReceiptContentDto, TransactionId, StoreId, Kind, State, Restored);
};

/// The service's record of a checked receipt: the account that it counted for.
struct VerifiedReceiptDto {
    std::string UserId;
    std::string StoreId;
    std::int64_t VerifiedAt = 0;
    RECORD(VerifiedReceiptDto, UserId, StoreId, VerifiedAt);
};

} // namespace brackwold
