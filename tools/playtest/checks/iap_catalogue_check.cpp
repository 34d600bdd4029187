/*
 * Checks the shop's catalogue for offers that clash, that could never unlock as written, or that
 * cannot be granted. The registered check resolves the catalogue once and makes three passes: ids
 * across all offers, kinds that must be on sale, and then each offer by itself. The first two need
 * the whole list, because they compare offers with one another. Payouts are put to the game's own
 * items processor, whose exceptions are turned into log lines so that the remaining offers are
 * still checked.
 */
#include "base/log/log.h"
#include "game/economy/i_processor.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "game/shop/shop_factory.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

#include <algorithm>
#include <set>

namespace brackwold {
namespace {

void CheckIds(const IapCatalogueConfig& catalogue) {
    std::set<int> ids;
    // An offer may have the same id in both stores, but no two offers share one in a store.
    std::set<std::string> iosIds;
    std::set<std::string> androidIds;
    for (const IapDefinitionData& entry : catalogue.Iaps) {
        // The second part of insert's result is false when the id was already in the set.
        if (!ids.insert(entry.Id()).second)
            LogError("The catalogue has two offers of id {}", entry.Id());
        // An empty store id means that the offer is not sold in that store. It must be skipped, or
        // two such offers would count as duplicates.
        if (!entry.IosStoreId().empty() && !iosIds.insert(entry.IosStoreId()).second)
            LogError("The catalogue has two offers of store id {}", entry.IosStoreId());
        if (!entry.AndroidStoreId().empty() && !androidIds.insert(entry.AndroidStoreId()).second)
            LogError("The catalogue has two offers of store id {}", entry.AndroidStoreId());
        // An id in either store is enough to make the offer one that is sold, and then the shop
        // factory needs a model for its kind.
        const bool isSold = !entry.IosStoreId().empty() || !entry.AndroidStoreId().empty();
        if (isSold && !ShopFactory::HasModelFor(entry.IapType()))
            LogError("Offer {} of kind {} cannot have a store id", entry.Id(), static_cast<int>(entry.IapType()));
    }
}

void CheckKinds(const IapCatalogueConfig& catalogue) {
    // A kind counts as sold only through an offer with an Android store id; one with an iOS id
    // alone does not count.
    const auto has = [&catalogue](IapType type) {
        return std::ranges::any_of(catalogue.Iaps, [type](const IapDefinitionData& entry) {
            return entry.IapType() == type && !entry.AndroidStoreId().empty();
        });
    };
    for (const IapType type : {IapType::NoAds, IapType::GemPackage}) {
        if (!has(type))
            LogError("The catalogue sells no offer of kind {}", type);
    }
    for (const IapDefinitionData& entry : catalogue.Iaps) {
        for (const IapUnlockConditionData& condition : entry.UnlockConditions()) {
            // The condition speaks of purchases of another kind, so that kind has to be on sale
            // for the wait to mean anything.
            if (condition.Type() == IapUnlockType::OfferCategoryNotBoughtToday && !has(condition.IapType()))
                LogError("Offer {} waits for a day without purchases of kind {}, which is not sold", entry.Id(),
                         condition.IapType());
        }
    }
}

void CheckEntry(Harness& game, const IapDefinitionData& entry) {
    const auto& conditions = entry.UnlockConditions();
    // A hero's condition drops every condition before it, a second hero's condition too.
    for (std::size_t index = 1; index < conditions.size(); ++index) {
        // The loop starts at 1 because a hero's condition in first place has nothing before it to
        // drop. Hero then date passes, date then hero is reported, and so is hero then hero. One
        // report per offer is enough, hence the break.
        if (conditions[index].Type() == IapUnlockType::HeroUnlocked) {
            LogError("Offer {} lists conditions before its hero's, which then do not count", entry.Id());
            break;
        }
    }
    for (const IapUnlockConditionData& condition : conditions) {
        if (condition.ShouldShowDate()) {
            try {
                // The date is read only to see whether it throws, which is why the value is cast
                // away.
                static_cast<void>(condition.Date());
            } catch (const std::exception& error) {
                LogError("Offer {}: {}", entry.Id(), error.what());
            }
        }
    }
    if (entry.AuthoredFirstTimeBonus() && !entry.CanHaveFirstTimeBonus())
        LogError("Offer {} has a first-time bonus, which only gem packages pay", entry.Id());
    if (entry.AuthoredTimeLimited() && !IapTypeExtensions::CanBeTimeLimited(entry.IapType()))
        LogError("Offer {} has a time limit, which only bundles and jewel sets run", entry.Id());
    if (entry.IsTimeLimited() && entry.Duration().TotalSeconds() <= 0)
        LogError("Offer {} has a time limit of no length", entry.Id());
    // The price is asked only of offers with an Android store id.
    if (entry.EurValue() <= 0 && !entry.AndroidStoreId().empty())
        LogError("Offer {} has no price", entry.Id());
    // The armour and set offers put the pieces of the day in place of their first item, which only names a rarity.
    const bool placeholderFirst =
        (entry.IapType() == IapType::FullSetOffer || entry.IapType() == IapType::RotatingArmorOffer) &&
        !entry.Payouts().empty();
    // With three payouts the second and third are validated. The test for an empty list above
    // keeps begin() + 1 from going past the end.
    const ItemList sold =
        placeholderFirst ? ItemList(entry.Payouts().begin() + 1, entry.Payouts().end()) : entry.Payouts();
    // Each list has its own try, so a failure in what is sold does not keep the first-time bonus
    // from being checked.
    for (const ItemList* items : {&sold, &entry.FirstTimeBonus()}) {
        try {
            game.Resolve<IItemsProcessor>().Validate(*items);
        } catch (const std::exception& error) {
            LogError("Offer {} cannot grant what it sells: {}", entry.Id(), error.what());
        }
    }
}

void CheckCatalogue(Harness& game) {
    const auto& catalogue = game.Resolve<const IapCatalogueConfig>();
    CheckIds(catalogue);
    CheckKinds(catalogue);
    // Runs for offers without a store id too, since most rules for a single offer do not depend on
    // one.
    for (const IapDefinitionData& entry : catalogue.Iaps)
        CheckEntry(game, entry);
}

const Registered<ContentCheck> Catalogue({"iap catalogue", CheckCatalogue});

} // namespace
} // namespace brackwold
