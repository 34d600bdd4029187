/*
 * Gives package models one way to buy: the affordability value that the derived class sets up is
 * the gate, and its Purchase override supplies the transaction to process.
 */
#include "game/shop/packages/igp_package_model_base.h"

#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"

#include <stdexcept>

namespace brackwold {

template <class TInterface>
IgpPackageModelBase<TInterface>::IgpPackageModelBase(const IgpDefinitionData& data, const char* refusal)
    : _data(data), _refusal(refusal), _cost(data.Payment.Amount) {}

template <class TInterface>
CurrencyType IgpPackageModelBase<TInterface>::CostCurrencyType() const {
    return _catalog.GetItem(_data.Payment.Id).Item.CurrencyType;
}

template <class TInterface>
ItemList IgpPackageModelBase<TInterface>::Buy() {
    // Asked again at the moment of buying, so a caller that ignored CanBuy gets an exception and
    // nothing is processed.
    if (!_canBuy.Value())
        throw std::logic_error(_refusal);
    return _transactions.Process(Purchase());
}

// The member bodies live in this source file, so a further interface needs its own instantiation
// here or it will not link.
template class IgpPackageModelBase<IIgpModel>;
template class IgpPackageModelBase<IHeroIgpPackageModel>;
template class IgpPackageModelBase<IJewelIgpPackageModel>;

} // namespace brackwold
