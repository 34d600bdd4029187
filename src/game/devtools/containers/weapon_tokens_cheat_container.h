#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class ICollectionPersistence;
struct PowerUpsConfig;

/// Every weapon's cards (tokens): one amount for each normal and hero weapon, and the two sweeping actions, which
/// reach the evolutions too.
class WeaponTokensCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "WeaponTokens";

    WeaponTokensCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    void GiveMeEverything() { SetAll(10'000); }
    void RemoveEverything() { SetAll(0); }

private:
    void SetAll(std::int64_t cards);

    const PowerUpsConfig& _powerUps = Inject();
    ICollectionPersistence& _collection = Inject();
};

} // namespace brackwold
