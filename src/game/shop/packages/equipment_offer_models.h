#pragma once

#include "game/economy/item_data.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/equipment/equipment_set_id.h"
#include "game/shop/packages/generic_offer_model.h"

namespace brackwold {

class IEquipmentModel;
struct EquipmentConfig;

/// The set that the equipment offers sell today: they all turn at local midnight, through the five sets in turn.
EquipmentSetId SetOfTheDay(const DateTimeOffset& localDate);

/// The equipment offers make their payouts from authored placeholders: an item of kind Other whose custom type names
/// a rarity stands for a real piece.
class EquipmentOfferModel : public GenericOfferModel {
protected:
    explicit EquipmentOfferModel(const IapDefinitionData& definition) : GenericOfferModel(definition) {}

    /// Recomputes on every new local date and every change of the scaled rewards.
    ReactiveProperty<ItemList> CreateReactivePayout(const ItemList& payout) final;
    virtual ItemList ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) = 0;

    /// The catalogue's item of that piece and rarity.
    const ItemData& EquipmentItem(int equipmentId, EquipmentRarity rarity) const;
    /// Throws unless the first authored item is a rarity placeholder.
    EquipmentRarity PlaceholderRarity(const ItemList& authored) const;
    ItemList Scaled(const ItemList& items) const;

    const ItemCatalog& Catalogue = Inject();
    const EquipmentConfig& Equipment = Inject();
};

/// One armour piece of the set of the day, at the placeholder's rarity.
class RotatingArmorIapPackageModel final : public EquipmentOfferModel {
public:
    using Factory = IFactory<RotatingArmorIapPackageModel&, const IapDefinitionData&>;
    explicit RotatingArmorIapPackageModel(const IapDefinitionData& definition) : EquipmentOfferModel(definition) {}

private:
    ItemList ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) override;
};

/// Every piece of the set of the day, at the placeholder's rarity.
class ShopFullSetBundleIapPackageModel final : public EquipmentOfferModel {
public:
    using Factory = IFactory<ShopFullSetBundleIapPackageModel&, const IapDefinitionData&>;
    explicit ShopFullSetBundleIapPackageModel(const IapDefinitionData& definition) : EquipmentOfferModel(definition) {}

private:
    ItemList ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) override;
};

/// A piece of the set that the player's best armour belongs to, a different slot each day, with that slot's scrolls.
class SmartEquipmentIapPackageModel final : public EquipmentOfferModel {
public:
    using Factory = IFactory<SmartEquipmentIapPackageModel&, const IapDefinitionData&>;
    explicit SmartEquipmentIapPackageModel(const IapDefinitionData& definition) : EquipmentOfferModel(definition) {}

private:
    ItemList ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) override;

    const IEquipmentModel& _inventory = Inject();
};

} // namespace brackwold
