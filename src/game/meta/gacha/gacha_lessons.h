#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/economy/currency_type.h"

#include <cstdint>

namespace brackwold {

class Container;
class ICurrenciesPersistence;
class IProgressPersistence;
class ISceneManagementService;
class IShopModel;
class ITransactionProcessor;
class ITutorialModel;
class ItemCatalog;
struct FeatureUnlockConfig;

/// Pays for the chest and portal lessons: the key of the first chest once equipment is open, and the runestones of the
/// first pull once hero ranks are. Whatever way the player came there, a skipped first run included, the lesson's
/// price is given as long as the lesson is not done, and only what is missing of it: the price is spent by the very
/// purchase that ends the lesson.
class GachaLessons final : public IInitializable {
public:
    void Initialize() override;

private:
    void PayLessons();
    void PayMissing(CurrencyType currency, std::int64_t price);

    IDisposer& _disposer = Inject();
    ISceneManagementService& _scenes = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialModel& _tutorial = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IShopModel& _shop = Inject();
    const ItemCatalog& _catalog = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
};

/// The lessons of the chests and the portal, each active only while the player can pay for it.
void BindGachaLessons(Container& container);

} // namespace brackwold
