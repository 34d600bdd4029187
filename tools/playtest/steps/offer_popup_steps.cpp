#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

/// Asks for the offer popup of one offer, as the bubbles and the forge do.
void ShowOfferPopup(Harness& game, CommandLine& words) {
    game.Resolve<IOfferPopupPanelModel>().ShowPopupForIapStoreId(words.Take("STOREID"));
}

const Registered<ScriptStep> OfferPopup({"offer-popup", "STOREID",
                                         "opens the offer popup of one offer, as a bubble asks", ShowOfferPopup});

} // namespace

} // namespace brackwold
