#pragma once

#include "game/shop/packages/iap_package_model.h"

namespace brackwold {

class IBattlePassPersistence;

/// The pass's premium track: on sale while the season's premium is not active.
class BattlePassOfferModel final : public IapPackageModel {
public:
    using Factory = IFactory<BattlePassOfferModel&, const IapDefinitionData&>;

    explicit BattlePassOfferModel(const IapDefinitionData& definition);

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }

private:
    IBattlePassPersistence& _battlePass = Inject();
    ReactiveProperty<bool> _enabled;
};

} // namespace brackwold
