/*
 * Tells the battle pass popup whether there is an offer to show and whether premium is owned.
 */
#include "game/shop/battle_pass/battle_pass_popup_model.h"

#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/i_shop_model.h"

namespace brackwold {

void BattlePassPopupModel::Initialize() {
    // Looked up once, and only the first offer counts. With none, _offer stays as it was and
    // _hasOffer follows it.
    if (const IShopModel::Models* offers = _shopModel.OffersByType().Find(IapType::BattlePass);
        offers && !offers->empty())
        _offer = offers->front();
    _hasOffer.Set(_offer != nullptr);
}

const ReactiveProperty<bool>& BattlePassPopupModel::IsPurchased() const {
    return _battlePassPersistence.IsPremiumActive();
}

bool BattlePassPopupModel::ShouldShowBuyAgainPopup() const {
    return _battlePassPersistence.ShouldShowBuyAgainPopup().Value();
}

} // namespace brackwold
