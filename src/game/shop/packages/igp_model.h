#pragma once

#include "game/economy/transaction_source.h"
#include "game/shop/packages/igp_package_model_base.h"

namespace brackwold {

/// A package at a fixed price. The definition is kept by reference.
class IgpModel final : public IgpPackageModelBase<IIgpModel> {
public:
    IgpModel(TransactionSource source, const IgpDefinitionData& data);

private:
    TransactionData Purchase() const override;

    TransactionSource _source;
};

} // namespace brackwold
