#include "game/economy/currencies/currencies_savegame.h"

#include "base/inject/inject.h"
#include "game/economy/currency_type.h"
#include "game/meta/energy/energy_config.h"

namespace brackwold {

CurrenciesSavegame CurrenciesSavegame::Create() {
    constexpr int StartingEnergyBars = 3;
    const EnergyConfig& energy = Inject();

    CurrenciesSavegame section;
    const auto start = [&](CurrencyType currency, int amount) {
        section.Currencies[static_cast<int>(currency)] = amount;
    };
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        if (currency != CurrencyType::FactionEventJokerTicket)
            start(currency, 0);
    }
    start(CurrencyType::ChestKeySilver, 1);
    start(CurrencyType::LoginStreakRestore, 1);
    start(CurrencyType::Energy, StartingEnergyBars * energy.MaxEnergy);
    return section;
}

} // namespace brackwold
