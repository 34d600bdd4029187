#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/economy/i_currencies_persistence.h"

#include <memory>

namespace brackwold {

class ILogger;
struct CurrenciesSavegame;
struct FlagsSavegame;

/// A currency is held exactly when the savegame had an entry for it at the start.
class CurrenciesPersistence final : public ICurrenciesPersistence {
public:
    CurrenciesPersistence();

    std::vector<CurrencyType> Currencies() const override { return _holdings.Keys(); }
    const ReactiveProperty<std::int64_t>& GetCurrency(CurrencyType currency) const override;
    LongDelayedReactive& GetDelayed(CurrencyType currency) override { return HoldingOf(currency).Delayed; }
    void UpdateAllDelayed() override;
    void AddCurrency(std::int64_t amount, CurrencyType currency, bool updateDelayedValue) override;
    void SubtractCurrency(std::int64_t amount, CurrencyType currency) override;
    void SetAmount(std::int64_t amount, CurrencyType currency) override;
    DateTimeOffset GetRefillStartTimeUtc(CurrencyType currency) const override;
    void SetRefillStartTime(CurrencyType currency, DateTimeOffset time) override;

private:
    struct Holding {
        explicit Holding(std::int64_t& stored) : Amount(stored) {}

        ReactivePropertyWrapper<std::int64_t> Amount;
        LongDelayedReactive Delayed{Amount};
    };

    Holding& HoldingOf(CurrencyType currency) const;

    CurrenciesSavegame& _savegame = Inject();
    FlagsSavegame& _flags = Inject();
    ILogger& _logger = Inject();
    OrderedDictionary<CurrencyType, std::unique_ptr<Holding>> _holdings;
};

} // namespace brackwold
