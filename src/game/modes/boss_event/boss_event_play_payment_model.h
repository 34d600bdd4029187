#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"

namespace brackwold {

/// Tickets first; with none left, as many runs for gems as there are gem prices; then the wait for a ticket. Whether
/// the gems suffice is checked when paying.
class BossEventPlayPaymentModel final : public IBossEventPlayPaymentModel, public IInitializable {
public:
    void Initialize() override;

    const ItemDto& OneLevelPayment() const override { return _config.OneLevelPaymentTicket(); }
    const ReactiveProperty<PlayPaymentType>& PlayPayment() const override { return _playPayment; }
    IRefillableCurrencyModel& TicketCurrency() override;
    const ReactiveProperty<std::int64_t>& GemCurrency() const override {
        return _currencies.GetCurrency(CurrencyType::Gems);
    }
    ItemDto GetGemPayment() const override;

private:
    ICurrenciesPersistence& _currencies = Inject();
    IBossEventFeaturePersistence& _persistence = Inject();
    const IBossEventConfig& _config = Inject();
    const IRefillableCurrencyModelPool& _refillables = Inject();
    const IItemCatalog& _catalog = Inject();
    IDisposer& _disposer = Inject();
    ReactiveProperty<PlayPaymentType> _playPayment{PlayPaymentType::Tickets};
};

} // namespace brackwold
