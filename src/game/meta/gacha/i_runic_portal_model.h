#pragma once

namespace brackwold {

/// The portal through which hero cards are drawn.
class IRunicPortalModel {
public:
    virtual ~IRunicPortalModel() = default;

    /// Keeps the discount for a player who has gone to fetch gems.
    virtual void OpenWithDiscountNextTime() = 0;
};

} // namespace brackwold
