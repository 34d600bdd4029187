/*
 * Finds the hero that a package sells and keeps its on-sale state current. The constructor
 * resolves the hero first, so a definition that does not begin with one throws before a model
 * exists. The payouts and the buyable flag then follow their sources until the disposer ends them.
 */
#include "game/shop/packages/hero_igp_package_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {
namespace {

IHeroModel& HeroOf(const IgpDefinitionData& data, const ItemCatalog& catalog, const IHeroFeatureModel& heroes) {
    if (data.Payout.empty())
        throw std::logic_error(fmt::format("The hero package {} pays out nothing", data.ProductName));
    // Only the first payout is looked at; later entries may be anything.
    const ItemData& item = catalog.GetItem(data.Payout.front().Id);
    IHeroModel* const* hero = heroes.Heroes().Find(item.Item.HeroId);
    // The type is tested as well as the lookup, because the id field alone does not prove that the
    // item is a hero.
    if (item.Item.ItemType != ItemType::Heroes || !hero)
        throw std::logic_error(fmt::format("The hero package {} does not begin with a hero", data.ProductName));
    return **hero;
}

} // namespace

// Members initialise in the order the class declares them: `_heroes` must stay above `_hero`,
// since HeroOf reads it here.
HeroIgpPackageModel::HeroIgpPackageModel(const IgpDefinitionData& data, ShopType shopType)
    : IgpPackageModelBase(data),
      _shopType(shopType),
      _hero(HeroOf(data, _catalog, _heroes)),
      _canPay(_transactions.GetCanProcessPayment(data.Payment, _disposer)) {
    _payouts = _calculator.CreateReactivePayout(data.Payout, ScalableMethod::GameRewards, _disposer, true);
    _canBuy = CombineLatest([](bool canPay, bool unlocked) { return canPay && !unlocked; },
                            static_cast<const Observable<bool>&>(_canPay),
                            static_cast<const Observable<bool>&>(_hero.IsUnlocked()))
                  .ToProperty(_disposer);
}

TransactionData HeroIgpPackageModel::Purchase() const {
    // The hero as authored: a hero is not scaled.
    return TransactionData::BuyHeroPack(_data.Payment, _data.Payout, _shopType);
}

} // namespace brackwold
