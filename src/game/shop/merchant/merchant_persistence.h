/*
 * Declares the merchant's store, which puts a reactive face on a plain stored section. Callers
 * read through const reactive references and change things through the named methods, so the
 * records and the merged collection of bought ids stay in step. Construction reads all three
 * period records, so the injected section must be complete by then.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/merchant/merchant_savegame.h"

#include <array>
#include <memory>

namespace brackwold {

class IClock;

/// Over the Merchant section, which holds a record for each of the three periods; one that lacks a period's record
/// is refused when the persistence is made.
class MerchantPersistence final : public IMerchantPersistence {
public:
    MerchantPersistence();

    void AddMerchantOfferBought(MerchantOfferType offerType, int offerId) override;
    const ReactiveCollection<int>& MerchantOffersBought() const override { return _merchantOffersBought; }
    const ReactiveProperty<bool>& AdWatched(MerchantOfferType offerType) const override;
    const ReactiveProperty<int>& MerchantLoyaltyLevel() const override { return _merchantLoyaltyLevel; }
    const ReactiveCollection<int>& MerchantLoyaltyLoyaltyCollected() const override { return _collected; }
    void SetAdWatched(MerchantOfferType offerType) override;
    void Reset(MerchantOfferType offerType, DateTimeOffset dateTimeOffset) override;
    DateOnly LastResetDate(MerchantOfferType offerType) const override;
    void CollectLoyaltyLevel(int level) override;
    void AddPurchaseOfEndedPeriod() override;
    void KeepOpenPurchase(const std::string& storeId, DateOnly periodStart) override;
    std::optional<DateOnly> TakeOpenPurchase(const std::string& storeId) override;

private:
    // Gives a writable record even from a const method, since the section is held by reference;
    // throws when the period has no record.
    MerchantSavegame& Period(MerchantOfferType offerType) const;
    void RebuildBought();

    MerchantFeatureSavegame& _savegame = Inject();
    const IClock& _clock = Inject();
    ReactiveCollection<int> _merchantOffersBought;
    // Its initializer reads _savegame, as does the next but one member's need for the section:
    // members are initialized in declaration order, so _savegame must stay declared above.
    ReactivePropertyWrapper<int> _merchantLoyaltyLevel{_savegame.MerchantLoyaltyLevel};
    ReactiveCollectionWrapper<int> _collected{_savegame.MerchantLoyaltyLevelCollected};
    // Indexed by the number of the offer type; the constructor fills all three slots.
    std::array<std::unique_ptr<ReactivePropertyWrapper<bool>>, 3> _adsWatched;
};

} // namespace brackwold
