#pragma once

#include "base/inject/inject.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"

namespace brackwold {

class IIapPersistence;
class ILogger;

/// Sets the spend group by hand, until the euros spent change again.
class ICheatUserIapGroupInfoProvider {
public:
    virtual ~ICheatUserIapGroupInfoProvider() = default;

    virtual void SetUserGrp(IapUserGroupType group) = 0;
};

/// The spend group follows the euros spent.
class UserIapGroupInfoProvider final : public IUserIapGroupInfoProvider,
                                       public ICheatUserIapGroupInfoProvider,
                                       public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<IapUserGroupType>& UserGroup() const override { return _userGroup; }
    const ReactiveProperty<int>& EurSpent() const override;
    void SetUserGrp(IapUserGroupType group) override;

    /// Nothing spent, under 20 euros, under 100, and more.
    static IapUserGroupType GetUserGroup(int euros);

private:
    IIapPersistence& _persistence = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    ReactiveProperty<IapUserGroupType> _userGroup{IapUserGroupType::Nonspender};
};

} // namespace brackwold
