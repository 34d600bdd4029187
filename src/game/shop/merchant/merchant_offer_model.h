#pragma once

#include "game/services/purchases/open_purchases.h"
#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/merchant/i_merchant_offer_model.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class Container;
class IMerchantPersistence;

/// A merchant offer. It never runs a timed window: its only set-up is the purchase hook, which records the purchase
/// against its set. A purchase counts in the period it was begun in: delivered after its set restocked, it pays and
/// raises the loyalty level, and the new period's offer stays for sale. An id outside the three sets' ranges is
/// refused when the model is made.
class MerchantOfferModel final : public GenericOfferModel, public IMerchantOfferModel {
public:
    MerchantOfferModel(const IapDefinitionData& definition, IMerchantPersistence& persistence);

    /// The set of a catalogue id, or nothing for an id outside the merchant's ranges.
    static std::optional<brackwold::MerchantOfferType> TypeOfId(int id);

    brackwold::MerchantOfferType MerchantOfferType() const override { return _type; }
    const ReactiveProperty<bool>& IsBought() const override { return _isBought; }
    void InitiatePurchase() override;

protected:
    void Setup() override;

private:
    IMerchantPersistence& _persistence;
    brackwold::MerchantOfferType _type;
    ReactiveProperty<bool> _isBought;
    /// The period of each purchase begun.
    OpenPurchases<DateOnly> _open;
};

/// Makes the merchant's offers for the shop.
class MerchantOfferFactory final : public IFeatureOfferFactory {
public:
    bool Makes(IapType type) const override { return type == IapType::MerchantOffer; }
    IGenericOfferModel& Create(const IapDefinitionData& definition) override;

private:
    Container& _container = Inject();
    IMerchantPersistence& _persistence = Inject();
};

} // namespace brackwold
