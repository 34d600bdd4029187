/*
 * Links a purchase of weapon cards to a popup for the card offer that follows. Initialize keeps a
 * lasting subscription that arms or cancels the wait as the offer changes; PrepareNextOfferPopup
 * adds a short-lived one that fires when the reward panel closes. The flag _nextOfferPrepared and
 * the transient disposer change together, so at most one wait is pending.
 */
#include "game/shop/offers/popup/forge_token_offer_popup_queue_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/weapon_smith/i_weapon_smith_card_offer_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class RewardPanelView;

namespace {

bool IsForSale(const IIapPackageModel* offer) {
    return offer && offer->AvailableForPurchase().Value();
}

} // namespace

void ForgeTokenOfferPopupQueueModel::Initialize() {
    const Observable<Unit> cardsBought =
        _transactions.OnTransactionCompleted()
            .Filter([this](const TransactionData& transaction) {
                return transaction.Source == TransactionSource::IapPurchase && !transaction.Payout.empty() &&
                       _catalog.GetItem(transaction.Payout.front().Id).Item.ItemType == ItemType::WeaponCards;
            })
            .First()
            .AsUnit();
    // Nothing comes through until both a purchase and an offer change have been seen; after that,
    // each further change of offer arrives here alone.
    CombineLatest([](Unit, IGenericOfferModel* offer) { return offer; }, cardsBought,
                  _cardOffer.CurrentOffer().Changes().DistinctUntilChanged())
        .Subscribe([this](IGenericOfferModel* offer) {
            if (!IsForSale(offer))
                Clear();
            else if (!_nextOfferPrepared)
                PrepareNextOfferPopup();
        })
        .AddTo(_disposer);
}

void ForgeTokenOfferPopupQueueModel::PrepareNextOfferPopup() {
    _nextOfferPrepared = true;
    // A reward panel that closes while another panel is open does not count, and the wait goes on.
    const Observable<Unit> closedOntoTheScreen = ForPanel<RewardPanelView>(_panels.OnClosed())
                                                     .Filter([this] { return !_panels.AnyPanelsOpen().Value(); })
                                                     .AsUnit();
    // With the offer as it stands now: the one that brought this about does not change again before the panel closes.
    const Observable<IGenericOfferModel*> offers = _cardOffer.CurrentOffer().DistinctUntilChanged();
    CombineLatest([](Unit, IGenericOfferModel* offer) { return offer; }, closedOntoTheScreen, offers)
        .Subscribe([this](IGenericOfferModel* offer) {
            // Ending the wait first makes it fire once; otherwise, with the close already seen,
            // each later offer would ask for a popup too.
            Clear();
            // Asked again because the sale may have ended while the reward panel was open.
            if (IsForSale(offer))
                _popups.ShowPopupForIapStoreId(offer->Definition().StoreId());
        })
        .AddTo(_forgeTokenOfferTransientDisposer);
}

void ForgeTokenOfferPopupQueueModel::Clear() {
    if (!std::exchange(_nextOfferPrepared, false))
        return;
    _forgeTokenOfferTransientDisposer.Clear();
}

} // namespace brackwold
