/*
 * Pages through the shop catalogue with buttons that are rebuilt for each page. A slot button only
 * selects a store id; the purchase and popup buttons then act on that selection, which survives a
 * page change. The page number must be settled before the buttons are rebuilt, because the slots
 * are worked out from it.
 */
#include "game/devtools/containers/iap_cheat_container.h"

#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/iap/user_iap_group_info_provider.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <algorithm>

namespace brackwold {

IapCheatContainer::IapCheatContainer() {
    // Starts on the catalogue's first product; with an empty catalogue the selection stays empty.
    if (!_catalogue.IapsById().empty())
        _selectedIap = _catalogue.IapsById().begin()->second->StoreId();
    DeclareValue<int>("PageId", [this] { return _iapIndex; }, {}, 20);
    DeclareAction("PrevPage", [this] { ChangePage(-1); }, 21);
    DeclareAction("NextPage", [this] { ChangePage(1); }, 22);
    // Shown without a setter: the selection changes through the slot buttons.
    DeclareValue<std::string>("IapStoreId", [this] { return _selectedIap; }, {}, 50);
    DeclareValue<IapUserGroupType>(
        "UserGroupType", [this] { return _userGroupType; }, [this](IapUserGroupType group) { _userGroupType = group; },
        130);
    DeclareAction("SetUserGroup", [this] { _userGroups.SetUserGrp(_userGroupType); }, 141);
    DeclareAction("StartOffersNow", [this] { StartOffersNow(); }, 142);
    CreateIapButtons();
}

void IapCheatContainer::CreateIapButtons() {
    // Rebuilding the slots takes the category's "-Hide" with them; the "+" toggle is untouched.
    ClearCustomOptions();
    const auto& iaps = _catalogue.IapsById();
    const int count = static_cast<int>(iaps.size());
    for (int slot = 0; slot < ItemPerPage; ++slot) {
        // Page 2, slot 3 gives index 23. Slots past the last product get a button that does
        // nothing, so a page keeps ten rows.
        const int index = slot + _iapIndex * ItemPerPage;
        if (index < count) {
            const std::string storeId = iaps.GetItem(std::clamp(index, 0, count - 1)).second->StoreId();
            AddMethod(
                storeId,
                [this, storeId] {
                    // The name must match the one declared in the constructor, or the displayed
                    // selection would not refresh.
                    _selectedIap = storeId;
                    OnPropertyChanged("IapStoreId");
                },
                slot);
        } else {
            AddMethod("-----Empty-----", [] {}, slot);
        }
    }
    // These two are added here and not in the constructor, because the clearing above removes them
    // along with the slots. They read the selection when pressed, so picking another product needs
    // no rebuild.
    AddMethod("Initiate Purchase", [this] { _iaps.InitiatePurchase(_selectedIap); }, 51);
    AddMethod("Open Popup", [this] { _popups.ShowPopupForIapStoreId(_selectedIap); }, 52);
}

void IapCheatContainer::ChangePage(int step) {
    // The page wraps at both ends. With 25 products the last page is 2: going on from 2 leads to
    // 0, and going back from 0 leads to 2.
    const int last = static_cast<int>(_catalogue.IapsById().size()) / ItemPerPage;
    _iapIndex += step;
    if (_iapIndex < 0)
        _iapIndex = last;
    else if (_iapIndex > last)
        _iapIndex = 0;
    OnPropertyChanged("PageId");
    CreateIapButtons();
}

void IapCheatContainer::StartOffersNow() {
    for (IIapPackageModel* model : _shop.AllIaps()) {
        if (!model->IsTimeLimited())
            continue;
        // Every timed offer of the shop can be started by hand; one that cannot is a fault of the shop's models.
        auto* timed = dynamic_cast<ICheatTimedOfferModel*>(model);
        // The cast goes across to a separate interface and gives null if the model lacks it. The
        // throw ends the loop, but offers started before it stay started.
        if (!timed)
            throw std::bad_cast();
        timed->StartOffer();
    }
}

} // namespace brackwold
