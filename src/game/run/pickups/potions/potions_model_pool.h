/*
 * Declares the pool that both the in-run menu and the inventory panel take their packages from.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/pickups/potions/i_potions_model_pool.h"
#include "game/shop/packages/i_igp_model.h"

namespace brackwold {

class IGenericMessageService;
class ItemCatalog;
struct IgpCatalogue;
struct PotionsConfig;

class PotionsModelPool final : public IPotionsModelPool, public TaskOwner {
public:
    PotionsModelPool();

    const std::vector<PotionPackage>& PotionPackages() const override { return _potionPackages; }
    Task<bool> OfferPackage(PotionPackage offer, CancellationToken token) override;

private:
    // The injected members are set before the constructor's body runs, which already reads from
    // them.
    IIgpModelFactory& _packageFactory = Inject();
    const IgpCatalogue& _packages = Inject();
    const ItemCatalog& _catalog = Inject();
    const PotionsConfig& _config = Inject();
    IGenericMessageService& _messages = Inject();

    // Filled in the constructor and not changed later, so references to its elements hold as long
    // as the pool.
    std::vector<PotionPackage> _potionPackages;
};

} // namespace brackwold
