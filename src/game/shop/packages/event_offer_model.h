#pragma once

#include "base/inject/container.h"
#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/packages/generic_offer_model.h"

#include <vector>

namespace brackwold {

class IEventState;

/// An offer that a timed feature sells once in each of its events. It is on sale while the feature is unlocked and
/// the subclass says the running event sells it; the subclass records a purchase against that event, so that the next
/// event sells the offer again.
class EventOfferModel : public GenericOfferModel {
public:
    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }

protected:
    EventOfferModel(const IapDefinitionData& definition, const IEventState& event);

    void Setup() override;

    const IEventState& Event() const { return _event; }
    /// Called once for each purchase of this offer, inside its transaction.
    virtual void MarkBought() = 0;
    /// Whether the running event sells the offer now; asked only while the feature is unlocked.
    virtual bool IsOnSale() const = 0;
    /// What IsOnSale reads; each change asks it again.
    virtual std::vector<Observable<Unit>> SaleChanges() = 0;

private:
    void UpdateEnabled();

    const IEventState& _event;
    ReactiveProperty<bool> _enabled;
};

/// Makes one feature's offers for the shop, each with the feature's model (which exposes its IEventState).
template <class Model, class Feature, IapType Type>
class EventOfferFactory final : public IFeatureOfferFactory {
public:
    bool Makes(IapType type) const override { return type == Type; }
    IGenericOfferModel& Create(const IapDefinitionData& definition) override {
        Model& model = _container.Create<Model>(definition, _feature);
        model.SetupInternal();
        return model;
    }

private:
    Container& _container = Inject();
    Feature& _feature = Inject();
};

} // namespace brackwold
