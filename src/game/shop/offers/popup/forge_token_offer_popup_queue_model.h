#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"

namespace brackwold {

class IOfferPopupPanelModel;
class IPanelManagementService;
class ITransactionProcessor;
class IWeaponSmithCardOfferModel;
class ItemCatalog;

/// Once the player has bought the day's weapon cards, and another card offer comes up for sale, that offer is asked
/// for in the offer popup as soon as the reward panel of the cards closes onto the bare screen.
class ForgeTokenOfferPopupQueueModel final : public IInitializable {
public:
    void Initialize() override;
    /// Waits for the reward panel to close, once.
    void PrepareNextOfferPopup();
    void Clear();

private:
    IDisposer& _disposer = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    const IWeaponSmithCardOfferModel& _cardOffer = Inject();
    IPanelManagementService& _panels = Inject();
    IOfferPopupPanelModel& _popups = Inject();
    TransientDisposer _forgeTokenOfferTransientDisposer{_disposer};
    bool _nextOfferPrepared = false;
};

} // namespace brackwold
