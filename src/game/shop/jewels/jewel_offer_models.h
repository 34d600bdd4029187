#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/shop/jewels/i_jewel_offer_model.h"
#include "game/shop/jewels/i_jewel_offer_rotation_model.h"
#include "game/shop/packages/generic_offer_model.h"

#include <vector>

namespace brackwold {

class IClock;
class IJewelsModel;
class IServerTimeProvider;
class IShopModel;
class ITransactionProcessor;

/// Picks the jewel set offer of the day again whenever what it rests on changes: the starter package's
/// availability, the others', the server's time and a purchase.
class JewelOfferRotationModel final : public IJewelOfferRotationModel, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<IGenericOfferModel*>& CurrentOffer() const override { return _currentOffer; }

private:
    IGenericOfferModel* Select() const;

    IDisposer& _disposer = Inject();
    Lazy<IShopModel> _shop;
    IServerTimeProvider& _serverTime = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IClock& _clock = Inject();
    IGenericOfferModel* _starterPackage = nullptr;
    std::vector<IGenericOfferModel*> _offers;
    ReactiveProperty<IGenericOfferModel*> _currentOffer{nullptr};
};

/// A jewel set offer: the starter package needs only jewels to be open; any other one also has to be the offer of
/// the day. A timed one is on while its window runs.
class JewelOfferModel final : public GenericOfferModel, public IJewelOfferModel {
public:
    using Factory = IFactory<JewelOfferModel&, const IapDefinitionData&>;

    explicit JewelOfferModel(const IapDefinitionData& definition) : GenericOfferModel(definition) {}

    const ReactiveProperty<bool>& Enabled() const override { return _isEnabled; }

protected:
    void Setup() override;

private:
    bool IsEnabled();

    IJewelsModel& _jewels = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ITransactionProcessor& _transactions = Inject();
    Lazy<IJewelOfferRotationModel> _rotation;
    ReactiveProperty<bool> _isEnabled{false};
};

} // namespace brackwold
