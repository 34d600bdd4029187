/*
 * Declares the model that takes the payment for a level and refunds it. Its only state of its own
 * is the last payment, while balances and counters are changed through the injected services.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/run/level/i_level_payment_model.h"

namespace brackwold {

class IAdventurePersistence;
class IBossEventFeaturePersistence;
class IDiscountedEnergyModel;
class IGameEventsModel;
class IGuildPersistence;
class IProgressPersistence;
class ItemCatalog;
class ITransactionProcessor;
struct EnergyConfig;

class LevelPaymentModel final : public ILevelPaymentModel, public IInitializable {
public:
    void Initialize() override;

    const std::optional<ItemList>& LastPayment() const override { return _lastPayment; }
    ItemList NormalLevelEnergyPayment() const override;
    bool HasEnergyForNormalLevel() const override;
    void ProcessLevelPayment(GameMode gameMode, const ItemList& payment) override;
    void TryToRefund(GameMode gameMode) override;
    // Gives up the refund without touching any balance or the count of runs.
    void ClearLastPayment() override { _lastPayment.reset(); }

private:
    /// Null for a mode whose gem price a refund does not lower.
    ReactiveProperty<int>* TicketsBoughtWithGems(GameMode gameMode);

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IProgressPersistence& _progress = Inject();
    ITransactionProcessor& _transactions = Inject();
    IDiscountedEnergyModel& _discountedEnergy = Inject();
    const EnergyConfig& _energyConfig = Inject();
    const ItemCatalog& _catalog = Inject();
    // TicketsBoughtWithGems picks one of these three by mode, and only for a refund that contains
    // gems.
    Lazy<IAdventurePersistence> _adventure;
    Lazy<IBossEventFeaturePersistence> _bossEvent;
    Lazy<IGuildPersistence> _guild;
    // Empty before the first payment, after a refund and after the last wave. An empty list inside
    // it is different: that is a free entry, which can still be refunded.
    std::optional<ItemList> _lastPayment;
};

} // namespace brackwold
