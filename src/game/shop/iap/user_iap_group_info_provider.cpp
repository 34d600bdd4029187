/*
 * Derives the player's spend group from the euros spent in the purchase records and publishes it
 * as a property. A group set by hand goes into the same property, and the saved euros stay
 * untouched.
 */
#include "game/shop/iap/user_iap_group_info_provider.h"

#include "game/app/logging/i_logger.h"
#include "game/shop/iap/i_iap_persistence.h"

namespace brackwold {

void UserIapGroupInfoProvider::Initialize() {
    _logger.SetTag("UserIapGroup");
    _persistence.EurValueSpent().Subscribe([this](int euros) { _userGroup.Set(GetUserGroup(euros)); }).AddTo(_disposer);
}

const ReactiveProperty<int>& UserIapGroupInfoProvider::EurSpent() const {
    return _persistence.EurValueSpent();
}

void UserIapGroupInfoProvider::SetUserGrp(IapUserGroupType group) {
    _logger.Log("Spend group set to {}", group);
    _userGroup.Set(group);
}

// The upper bounds are exclusive: 19 euros is still LowLtv, 20 is MidLtv, 99 is MidLtv and 100 is
// HighLtv. Zero and negative amounts count as nothing spent.
IapUserGroupType UserIapGroupInfoProvider::GetUserGroup(int euros) {
    if (euros <= 0)
        return IapUserGroupType::Nonspender;
    if (euros < 20)
        return IapUserGroupType::LowLtv;
    if (euros < 100)
        return IapUserGroupType::MidLtv;
    return IapUserGroupType::HighLtv;
}

} // namespace brackwold
