#include "base/log/log.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/merchant/merchant_config.h"
#include "game/shop/merchant/merchant_offer_model.h"
#include "game/shop/merchant/merchant_panel_view.h"
#include "playtest/core/check.h"

#include <array>

namespace brackwold {

namespace {

/// A deal's set follows from its id, and its tile shows three items at most; the panel has a fixed number of tiles
/// for a set. The loyalty track's points are its claims, so they must not repeat, and it is read in ascending order.
void CheckMerchant(Harness& game) {
    std::array<std::size_t, 3> perSet{};
    if (const auto* deals = game.Resolve<const IIapCatalogue>().IapsByIapType().Find(IapType::MerchantOffer))
        for (const IIapDefinitionData* deal : *deals) {
            const auto set = MerchantOfferModel::TypeOfId(deal->Id());
            if (!set) {
                LogError("The merchant's deal {} lies outside the ids of the daily, weekly and monthly sets",
                         deal->Id());
                continue;
            }
            ++perSet.at(static_cast<std::size_t>(*set));
            if (deal->Payouts().size() > MerchantIapPackageView::MaxItems)
                LogError("The merchant's deal {} pays {} items, and its tile shows {}", deal->Id(),
                         deal->Payouts().size(), MerchantIapPackageView::MaxItems);
        }
    const std::size_t tiles = game.Resolve<MerchantPanelView>().MerchantIapPackageViews().size();
    for (const MerchantOfferType set : MerchantPeriods)
        if (perSet.at(static_cast<std::size_t>(set)) > tiles)
            LogError("The merchant's {} set has {} deals for {} tiles", set, perSet.at(static_cast<std::size_t>(set)),
                     tiles);
    int previous = 0;
    for (const LoyaltyBonus& bonus : game.Resolve<const MerchantConfig>().LoyaltyBonusList) {
        if (bonus.Points <= previous)
            LogError("The merchant's loyalty bonus of {} points does not come after {}: points ascend, once each",
                     bonus.Points, previous);
        previous = bonus.Points;
    }
}

const Registered<ContentCheck> Check({"merchant", CheckMerchant});

} // namespace

} // namespace brackwold
