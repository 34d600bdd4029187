#include "base/log/log.h"
#include "game/economy/igp_catalogue.h"
#include "playtest/core/check.h"

#include <array>
#include <utility>

namespace brackwold {
namespace {

/// A shortfall is priced at the rate of the largest pack that it fills (NotEnoughCurrencyModel), so the packs of one
/// currency go from small to large, and each larger one is the better bargain.
void CheckGrowing(std::string_view name, const IgpCatalogue::Packages& packs) {
    std::int64_t lastAmount = 0;
    double lastRate = 0;
    for (const IgpDefinitionData& pack : packs) {
        std::int64_t amount = 0;
        for (const ItemDto& item : pack.Payout)
            amount += item.Amount;
        if (pack.Payout.size() != 1 || amount <= 0 || pack.Payment.Amount <= 0) {
            LogError("The {} pack {} must sell one item for a price", name, pack.ProductName);
            return;
        }
        const double rate = static_cast<double>(pack.Payment.Amount) / static_cast<double>(amount);
        if (lastAmount > 0 && (amount <= lastAmount || rate >= lastRate))
            LogError("The {} pack {} must be larger, and cheaper for each one, than the pack before it", name,
                     pack.ProductName);
        lastAmount = amount;
        lastRate = rate;
    }
}

void CheckPackages(Harness& game) {
    const IgpCatalogue& catalogue = game.Resolve<const IgpCatalogue>();
    const std::array<std::pair<std::string_view, const IgpCatalogue::Packages*>, 7> growing{{
        {"coin", &catalogue.CoinShopPackages},
        {"orb", &catalogue.OrbShopPackages},
        {"scroll", &catalogue.ScrollsShopPackages},
        {"guild's coin", &catalogue.GuildCoinsShopPackages},
        {"guild's orb", &catalogue.GuildOrbShopPackages},
        {"guild's scroll", &catalogue.GuildScrollsShopPackages},
        {"guild's dust", &catalogue.GuildDustShopPackages},
    }};
    for (const auto& [name, packs] : growing)
        CheckGrowing(name, *packs);
}

const Registered<ContentCheck> Packages({"packages", CheckPackages});

} // namespace
} // namespace brackwold
