#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"
#include "game/ui/panels/panel_trigger.h"

#include <memory>
#include <string>

namespace brackwold {

class HeroIgpPackageView;
class IAdventureModel;
class IChestRewardTrigger;
class IGenericMessageService;
class IHeroFeatureModel;
class IHeroIgpPackageModel;
class IHeroPanelTrigger;
class IIgpModel;
class IJewelIgpPackageModel;
class IJewelItemModel;
class IJewelsModel;
class IToasterMessageModel;
class ItemCatalog;
class JewelIgpPackageView;
class ShopIgpPackageView;
struct JewelData;
struct JewelsConfig;
struct PotionsConfig;

/// The guild shop's tiles that name what they sell rather than count it: a jewel, a hero, a potion. Like the other
/// package tiles they grey the price that the player cannot pay, toast what is short on such a tap, and ask before
/// they buy.
class GuildShopPackageTile {
public:
    virtual ~GuildShopPackageTile() = default;

protected:
    GuildShopPackageTile(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer);

    /// Asks with the tile's icon and the price, and buys on a yes if the player still can.
    void Confirm(std::string body);
    /// Called with what a confirmed purchase granted.
    virtual void Bought(const ItemList& granted);

    IGenericMessageService& Messages = Inject();
    IToasterMessageModel& Toaster = Inject();

private:
    void ShowPrice();

    IIgpModel& _model;
    ShopIgpPackageView& _view;
};

/// Jewels at the shop's level factor: the jewel's name, its icon and level at that factor, and its effect on a tap of
/// the info button. What was bought is shown as a chest's rewards are.
class ShopJewelIgpPackagePresenter final : public GuildShopPackageTile {
public:
    ShopJewelIgpPackagePresenter(IJewelIgpPackageModel& model, JewelIgpPackageView& view, IDisposer& disposer);

private:
    void Bought(const ItemList& granted) override;

    const ItemCatalog& _catalog = Inject();
    const JewelsConfig& _jewels = Inject();
    IJewelsModel& _jewelsFeature = Inject();
    IChestRewardTrigger& _rewards = Inject();
    PanelTrigger<std::shared_ptr<IJewelItemModel>>* _jewelPanel = InjectOptional();
    const JewelData* _data = nullptr;
    std::shared_ptr<IJewelItemModel> _shown;
};

/// A hero, shown from the opening of the heroes until the player has the hero.
class ShopHeroIgpPackagePresenter final : public GuildShopPackageTile {
public:
    ShopHeroIgpPackagePresenter(IHeroIgpPackageModel& model, HeroIgpPackageView& view, IDisposer& disposer);

private:
    void SetupUpgradableStats(HeroIgpPackageView& view, const IHeroIgpPackageModel& model);

    IHeroFeatureModel& _heroes = Inject();
    IHeroPanelTrigger& _heroPanel = Inject();
};

/// A potion, which only an adventure's runs use: shown while an adventure runs.
class ShopPotionsIgpPackagePresenter final : public GuildShopPackageTile {
public:
    ShopPotionsIgpPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer);

private:
    const ItemCatalog& _catalog = Inject();
    const PotionsConfig& _potions = Inject();
    IAdventureModel& _adventure = Inject();
};

using IShopJewelIgpPackagePresenterFactory =
    IFactory<ShopJewelIgpPackagePresenter&, IJewelIgpPackageModel&, JewelIgpPackageView&, IDisposer&>;
using IShopHeroIgpPackagePresenterFactory =
    IFactory<ShopHeroIgpPackagePresenter&, IHeroIgpPackageModel&, HeroIgpPackageView&, IDisposer&>;
using IShopPotionsIgpPackagePresenterFactory =
    IFactory<ShopPotionsIgpPackagePresenter&, IIgpModel&, ShopIgpPackageView&, IDisposer&>;

} // namespace brackwold
