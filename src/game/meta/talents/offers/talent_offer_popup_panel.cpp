/*
 * Shows one offer and starts its purchase. A trigger delivers the offer; Show writes the texts and
 * remembers it, and only then is the panel opened, so the buy button has an offer to act on. Name,
 * contents and price are read once per showing.
 */
#include "game/meta/talents/offers/talent_offer_popup_panel.h"

#include "engine/text/label.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/talents/offers/i_talent_offer_model.h"
#include "game/meta/talents/talent_data.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

void TalentOfferPopupPanelPresenter::Initialize() {
    _trigger.OnOpen()
        .Subscribe([this](IIapPackageModel* offer) {
            Show(*offer);
            Open();
        })
        .AddTo(Lifetime());
}

void TalentOfferPopupPanelPresenter::Show(IIapPackageModel& offer) {
    TalentOfferPopupPanelView& view = View();
    view.Title->SetText(offer.LocalizedName());
    std::string contents;
    // A talent offer lists levels per talent, such as "+2" before a name; other types list their
    // payouts, such as "x5".
    if (offer.Definition().IapType() == IapType::TalentOffer) {
        for (const auto& [talent, levels] : _talentOffers.GetOfferTalents(offer))
            contents +=
                fmt::format("+{} {}\n", levels, StatsFormatter::ToLocalizedName(_effects, talent->StatEffect.StatType));
    } else {
        for (const ItemDto& item : offer.Payouts().Value())
            contents += fmt::format("x{} {}\n", item.Amount, _catalog.GetItem(item.Id).LocalizedName());
    }
    // Drops the last line break. An offer without contents has none, and pop_back on an empty
    // string is undefined.
    if (!contents.empty())
        contents.pop_back();
    view.Contents->SetText(contents);
    view.BuyOfferButton->SetText(offer.PriceString().Value());
    _offer = &offer;
}

void TalentOfferPopupPanelPresenter::OnBeforeOpen() {
    // Bound to this opening rather than to the presenter's lifetime: otherwise each reopening
    // would add a handler, and one tap would start several purchases.
    View()
        .BuyOfferButton->OnButtonClicked()
        .Subscribe([this] {
            _offer->InitiatePurchase();
            Close();
        })
        .AddTo(OpenDisposer());
}

} // namespace brackwold
