/*
 * Describes every player as a nonspender with zero euros spent, so the group and the amount agree
 * with each other. Both are constant properties, so code that observes them works unchanged. Bound
 * in the savegame scope.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"

namespace brackwold {

namespace {

class NoSpending final : public IUserIapGroupInfoProvider {
public:
    const ReactiveProperty<IapUserGroupType>& UserGroup() const override {
        return ConstantProperty<IapUserGroupType::Nonspender>();
    }
    const ReactiveProperty<int>& EurSpent() const override { return ZeroIntProperty(); }
};

const Pending spending(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoSpending, IUserIapGroupInfoProvider>();
});

} // namespace

} // namespace brackwold
