/*
 * Declares the factory behind the shop's models and holds Ready, the template that its source file
 * uses to finish most real-money offers. The factories are injected into fields, so the object can
 * create models as soon as it is built. Models whose nested Factory type is named here need their
 * full headers, while those used only as arguments of IFactory get by with a forward declaration.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/economy/transaction_source.h"
#include "game/shop/events/offer_list/offer_list_offer_model.h"
#include "game/shop/hero_shards/rotating_hero_shards_offer_model.h"
#include "game/shop/i_shop_factory.h"
#include "game/shop/jewels/jewel_offer_models.h"
#include "game/shop/packages/battle_pass_offer_model.h"
#include "game/shop/packages/equipment_offer_models.h"
#include "game/shop/packages/generic_offer_model.h"
#include "game/shop/packages/guild_event_offer_package_model.h"
#include "game/shop/packages/rotating_hero_iap_package_model.h"
#include "game/shop/packages/weapon_smith_offer_model.h"
#include "game/shop/shop_type.h"

#include <type_traits>

namespace brackwold {

class HeroIgpPackageModel;
class IFeatureOfferFactory;
class IgpModel;
class JewelIgpPackageModel;
class ScrollIgpPackageModel;

/// Chooses each entry's model by its kind. Every kind has one but the faction pass, which nothing sells: an entry of
/// that kind must not be sold, and the content check says so.
class ShopFactory final : public IShopFactory {
public:
    // Throws for a kind that nothing can make, so a returned package always refers to a model.
    CreatedIapPackage CreateIapPackage(const IapDefinitionData& definition) override;
    IIgpModel& CreateCoinIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;
    IIgpModel& CreateOrbIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;
    IIgpModel& CreateScrollsIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;
    IIgpModel& CreateDustIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;
    IHeroIgpPackageModel& CreateHeroIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;
    // Throws std::logic_error for the regular shop, so callers must not ask for jewels there.
    IJewelIgpPackageModel& CreateJewelIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;
    // Accepts the guild and inventory shops and throws std::logic_error for others.
    IIgpModel& CreatePotionsIgpPackage(const IgpDefinitionData& definition, ShopType shop) override;

    /// Whether the game has a model for offers of that kind.
    static bool HasModelFor(IapType type);

private:
    /// Sets the model up, and says from its class whether it is an offer with a countdown.
    template <typename Model>
    static CreatedIapPackage Ready(Model& model) {
        // Runs before the model is handed out, so callers of CreateIapPackage need not set it up
        // themselves.
        model.SetupInternal();
        // Decided at compile time from the declared type, not from the object: a factory returning
        // a plainer base type would lose the second member. The constexpr is needed because the
        // pointer conversion does not compile for a model outside IGenericOfferModel.
        if constexpr (std::is_base_of_v<IGenericOfferModel, Model>)
            return {model, &model};
        else
            return {model};
    }

    // The order matters when two features make the same kind, as the first match is used.
    std::vector<IFeatureOfferFactory*> _featureOffers = InjectAll();
    GenericOfferModel::Factory& _genericOfferModelFactory = Inject();
    GuildEventOfferPackageModel::Factory& _guildEventOfferPackageModelFactory = Inject();
    OfferListOfferModel::Factory& _offerListOfferModelFactory = Inject();
    BattlePassOfferModel::Factory& _battlePassOfferModelFactory = Inject();
    // Serves coins, orbs, dust and potions alike; the transaction source passed to Create tells
    // them apart.
    IFactory<IgpModel&, TransactionSource, const IgpDefinitionData&>& _igpModelFactory = Inject();
    RotatingHeroShardsOfferModel::Factory& _rotatingHeroShardsPackageModelFactory = Inject();
    RotatingHeroIapPackageModel::Factory& _rotatingHeroIapPackageModelFactory = Inject();
    RotatingArmorIapPackageModel::Factory& _rotatingArmorFactory = Inject();
    ShopFullSetBundleIapPackageModel::Factory& _fullSetFactory = Inject();
    SmartEquipmentIapPackageModel::Factory& _smartEquipmentFactory = Inject();
    JewelOfferModel::Factory& _jewelOfferModelFactory = Inject();
    WeaponSmithOfferModel::Factory& _weaponSmithOfferModelFactory = Inject();
    IFactory<ScrollIgpPackageModel&, const IgpDefinitionData&, ShopType>& _scrollsIgpPackageModelFactory = Inject();
    IFactory<HeroIgpPackageModel&, const IgpDefinitionData&, ShopType>& _heroIgpPackageModelFactory = Inject();
    IFactory<JewelIgpPackageModel&, const IgpDefinitionData&>& _jewelIgpPackageModelFactory = Inject();
};

} // namespace brackwold
