#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(IapUserGroupType, Nonspender, LowLtv, MidLtv, HighLtv);

/// How much real money the player has spent.
class IUserIapGroupInfoProvider {
public:
    virtual ~IUserIapGroupInfoProvider() = default;

    virtual const ReactiveProperty<IapUserGroupType>& UserGroup() const = 0;
    /// In whole euros.
    virtual const ReactiveProperty<int>& EurSpent() const = 0;
};

} // namespace brackwold
