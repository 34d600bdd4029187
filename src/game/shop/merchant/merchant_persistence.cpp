/*
 * Keeps the merchant's purchases, free rewards and loyalty level in the stored section and mirrors
 * them for watchers. Each period has its own record, found through Period by the number of its
 * offer type, while the bought ids of the three periods are also merged into one reactive
 * collection. A purchase is added to both places at once; a reset changes one period's record and
 * then rebuilds the merged collection from all three.
 */
#include "game/shop/merchant/merchant_persistence.h"

#include "base/time/i_clock.h"

#include <stdexcept>

namespace brackwold {

MerchantPersistence::MerchantPersistence() {
    for (const MerchantOfferType period : MerchantPeriods)
        _adsWatched.at(static_cast<std::size_t>(period)) =
            std::make_unique<ReactivePropertyWrapper<bool>>(Period(period).AdWatched);
    // Ids bought before this start are in the records only, so the merged collection is filled
    // from them here.
    RebuildBought();
}

MerchantSavegame& MerchantPersistence::Period(MerchantOfferType offerType) const {
    MerchantSavegame* found = _savegame.MerchantSavegames.Find(static_cast<int>(offerType));
    if (!found)
        throw std::runtime_error(fmt::format("The merchant's section has no record of period {}", offerType));
    return *found;
}

void MerchantPersistence::AddMerchantOfferBought(MerchantOfferType offerType, int offerId) {
    Period(offerType).MerchantOffersBought.push_back(offerId);
    _merchantOffersBought.Add(offerId);
    // Each purchase counts one level, a repeat of the same offer included.
    _merchantLoyaltyLevel.Set(_merchantLoyaltyLevel.Value() + 1);
}

const ReactiveProperty<bool>& MerchantPersistence::AdWatched(MerchantOfferType offerType) const {
    return *_adsWatched.at(static_cast<std::size_t>(offerType));
}

void MerchantPersistence::SetAdWatched(MerchantOfferType offerType) {
    _adsWatched.at(static_cast<std::size_t>(offerType))->Set(true);
}

void MerchantPersistence::Reset(MerchantOfferType offerType, DateTimeOffset dateTimeOffset) {
    MerchantSavegame& period = Period(offerType);
    period.MerchantOffersBought.clear();
    _adsWatched.at(static_cast<std::size_t>(offerType))->Set(false);
    period.LastResetDate = DateOnly::FromDateTimeOffset(_clock.ToLocal(dateTimeOffset));
    // Must follow the clearing above. Rebuilding, rather than removing this period's ids, keeps
    // the purchases of the other two periods.
    RebuildBought();
}

DateOnly MerchantPersistence::LastResetDate(MerchantOfferType offerType) const {
    return Period(offerType).LastResetDate;
}

void MerchantPersistence::CollectLoyaltyLevel(int level) {
    _collected.Add(level);
}

void MerchantPersistence::AddPurchaseOfEndedPeriod() {
    _merchantLoyaltyLevel.Set(_merchantLoyaltyLevel.Value() + 1);
}

void MerchantPersistence::KeepOpenPurchase(const std::string& storeId, DateOnly periodStart) {
    _savegame.OpenPurchasePeriodByStoreId.SetValue(storeId, periodStart);
}

std::optional<DateOnly> MerchantPersistence::TakeOpenPurchase(const std::string& storeId) {
    const DateOnly* kept = _savegame.OpenPurchasePeriodByStoreId.Find(storeId);
    if (!kept)
        return std::nullopt;
    // Copied out first, because the pointer refers to the entry that the removal destroys.
    const DateOnly periodStart = *kept;
    _savegame.OpenPurchasePeriodByStoreId.Remove(storeId);
    return periodStart;
}

void MerchantPersistence::RebuildBought() {
    _merchantOffersBought.Clear();
    for (const MerchantOfferType period : MerchantPeriods)
        for (const int id : Period(period).MerchantOffersBought)
            _merchantOffersBought.Add(id);
}

} // namespace brackwold
