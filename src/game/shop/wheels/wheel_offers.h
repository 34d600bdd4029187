#pragma once

#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class Container;
class ILuckyWheelMegaModel;
class ILuckyWheelModel;
class ILuckyWheelNormalModel;

/// A wheel's offer (kinds 26 and 32): on sale while the wheel's event runs and until it is bought once in that event;
/// the purchase is recorded against the event. Its name is the headline of the event's theme.
class LuckyWheelOfferModel final : public GenericOfferModel {
public:
    LuckyWheelOfferModel(const IapDefinitionData& definition, ILuckyWheelModel& wheel,
                         const ReactiveProperty<bool>& wheelActive);

    const ReactiveProperty<bool>& Enabled() const override { return _isEnabled; }
    std::string LocalizedName() const override;
    void InitiatePurchase() override;

protected:
    void Setup() override;

private:
    void UpdateIsEnabled();

    ILuckyWheelModel& _wheel;
    const ReactiveProperty<bool>& _wheelActive;
    ReactiveProperty<bool> _isEnabled;
};

/// Makes the models of both wheels' offers for the shop.
class LuckyWheelOfferFactory final : public IFeatureOfferFactory {
public:
    bool Makes(IapType type) const override {
        return type == IapType::LuckyWheelOffer || type == IapType::MegaLuckyWheelOffer;
    }
    IGenericOfferModel& Create(const IapDefinitionData& definition) override;

private:
    Container& _container = Inject();
    ILuckyWheelNormalModel& _normal = Inject();
    ILuckyWheelMegaModel& _mega = Inject();
};

} // namespace brackwold
