/*
 * Maps each merchant period to its localised title and its ad placement; a new period needs a case
 * in both switches.
 */
#include "game/shop/merchant/merchant_offer_type_extensions.h"

#include "game/localisation/script_localization.h"

#include <stdexcept>

namespace brackwold::MerchantOfferTypeExtensions {

std::string GetLocalizedName(MerchantOfferType offerType) {
    switch (offerType) {
    case MerchantOfferType::Daily: return ScriptLocalization::daily_deals();
    case MerchantOfferType::Weekly: return ScriptLocalization::weekly_deals();
    case MerchantOfferType::Monthly: return ScriptLocalization::monthly_deals();
    }
    // Reached only by a value outside the three enumerators, for instance one cast from a number.
    // ToAdPlacement ends the same way.
    throw std::out_of_range("offerType");
}

AdPlacement ToAdPlacement(MerchantOfferType offerType) {
    switch (offerType) {
    case MerchantOfferType::Daily: return AdPlacement::DailyMerchant;
    case MerchantOfferType::Weekly: return AdPlacement::WeeklyMerchant;
    case MerchantOfferType::Monthly: return AdPlacement::MonthlyMerchant;
    }
    throw std::out_of_range("offerType");
}

} // namespace brackwold::MerchantOfferTypeExtensions
