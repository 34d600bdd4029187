#pragma once

#include "game/shop/hero_shards/i_rotating_hero_shards_offer_model.h"
#include "game/shop/hero_shards/i_rotating_hero_shards_offer_persistence.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class IDailyServerLocalTimeResetStrategy;
class IHeroFeatureModel;
struct HeroShardsConfig;

/// One pack size of the hero-shard offer, for the catalogue entry that sells it. It grants the current hero's shards,
/// not what the entry lists, and runs out at the server's local midnight, when the rotation chooses again.
class RotatingHeroShardsOfferModel final : public GenericOfferModel, public IRotatingHeroShardsOfferModel {
public:
    using Factory = IFactory<RotatingHeroShardsOfferModel&, const IapDefinitionData&>;

    explicit RotatingHeroShardsOfferModel(const IapDefinitionData& definition);

    IGenericOfferModel& Offer() override { return *this; }
    const ReactiveProperty<HeroId>& CurrentHeroId() const override { return _persistence.CurrentHeroId(); }
    IHeroModel& HeroModel() const override;
    std::string TitleText() const override;
    std::string GetRewardText(const RotatingHeroShardsOfferRewardTextSettings& settings) const override;

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    bool IsTimeLimited() const override { return true; }
    const ReactiveProperty<double>& SecondsLeft() const override;
    const SpriteRef& BubbleIcon() const override;

    /// The pack size that a catalogue entry sells; Small, and logged, for an entry of another kind.
    static RotatingHeroShardsOfferType GetOfferType(const HeroShardsConfig& config,
                                                    const IIapDefinitionData& definition);

protected:
    void Setup() override;
    ReactiveProperty<ItemList> CreateReactivePayout(const ItemList& payout) override;

private:
    IRotatingHeroShardsOfferDeterminationModel& _determination = Inject();
    IRotatingHeroShardsOfferPersistence& _persistence = Inject();
    IHeroFeatureModel& _heroes = Inject();
    const HeroShardsConfig& _heroShardsConfig = Inject();
    IDailyServerLocalTimeResetStrategy& _dailyReset = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    /// Read at set-up, not in the constructor: one that throws past its base leaves the base's subscriptions behind.
    RotatingHeroShardsOfferType _currentOfferType = RotatingHeroShardsOfferType::Small;
    ReactiveProperty<bool> _enabled;
};

} // namespace brackwold
