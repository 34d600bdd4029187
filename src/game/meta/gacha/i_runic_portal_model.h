#pragma once

namespace brackwold {

/// The one thing that the runic portal's screen and the reward panel share: whether the screen's buttons offer the
/// discounted prices, kept for a player who went to fetch gems. It is not stored.
class IRunicPortalModel {
public:
    virtual ~IRunicPortalModel() = default;

    virtual void OpenWithDiscountNextTime() = 0;
    virtual void DisableDiscount() = 0;
    virtual bool OpenWithDiscount() const = 0;
};

} // namespace brackwold
