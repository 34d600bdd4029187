#pragma once

#include "game/devtools/cheat_container.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"

namespace brackwold {

class ICheatUserIapGroupInfoProvider;
class IIapCatalogue;
class IIapService;
class IOfferPopupPanelModel;
class IShopModel;

/// The store's products, ten to a page: pick one, buy it through the real purchase flow or open its popup; set the
/// player's spend group; start every timed offer now.
class IapCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Iaps";
    static constexpr int ItemPerPage = 10;

    IapCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    void CreateIapButtons();
    void ChangePage(int step);
    void StartOffersNow();

    IIapService& _iaps = Inject();
    const IIapCatalogue& _catalogue = Inject();
    IOfferPopupPanelModel& _popups = Inject();
    ICheatUserIapGroupInfoProvider& _userGroups = Inject();
    IShopModel& _shop = Inject();
    int _iapIndex = 0;
    std::string _selectedIap;
    IapUserGroupType _userGroupType{};
};

} // namespace brackwold
