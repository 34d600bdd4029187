#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class ICurrenciesPersistence;

/// Every currency's amount, to read and to set, and the two sweeping actions.
class CurrencyCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Currency";

    CurrencyCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    void GiveMeEverything();
    void RemoveEverything();

private:
    ICurrenciesPersistence& _currencies = Inject();
};

} // namespace brackwold
