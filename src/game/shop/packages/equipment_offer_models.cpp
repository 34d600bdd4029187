/*
 * Turns an offer's authored placeholders into real equipment for the local date.
 * CreateReactivePayout has the subclass's ComputePayout run again when the date or the scaled
 * rewards change. Two of the offers take the set of the day, replace the placeholder and scale the
 * finished list; the third takes the set from the player's inventory and scales before it
 * replaces.
 */
#include "game/shop/packages/equipment_offer_models.h"

#include "base/reactive/combine.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/equipment_type_extensions.h"
#include "game/meta/equipment/i_equipment_model.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

// The remainder of 0 to 4 is moved up to 1 to 5, so the enum's sets must have those values: day
// number 739002 leaves 2 and gives set 3.
EquipmentSetId SetOfTheDay(const DateTimeOffset& localDate) {
    return static_cast<EquipmentSetId>(localDate.DayNumber() % 5 + 1);
}

ReactiveProperty<ItemList> EquipmentOfferModel::CreateReactivePayout(const ItemList& payout) {
    // The first-time bonus of an entry that has none.
    if (payout.empty())
        return ReactiveProperty<ItemList>{};
    // The authored list is copied into the lambda, since the argument may be gone when a later
    // date recomputes the payout. The rewards' signal carries no value, so only the date is passed
    // on.
    return CombineLatest([](const DateTimeOffset& date, Unit) { return date; }, TimeProvider.LocalDateOnly(),
                         ScalableRewardsCalculator.OnRewardsChanged())
        .Map([this, payout](const DateTimeOffset& date) { return ComputePayout(payout, date); })
        .ToProperty(Disposer);
}

// The piece's id alone does not fix an item, so the rarity must match too. A missing combination
// throws, and the caller gets no payout at all.
const ItemData& EquipmentOfferModel::EquipmentItem(int equipmentId, EquipmentRarity rarity) const {
    for (const ItemData* item : Catalogue.GetItemsOfType(ItemType::Equipment))
        if (item->Item.EquipmentId == equipmentId && item->Item.EquipmentRarity == rarity)
            return *item;
    throw std::out_of_range(fmt::format("The catalogue has no {} piece {}", rarity, equipmentId));
}

// An empty list throws from at(0) and a first item of another kind throws logic_error, so callers
// may rely on authored.begin() + 1 after this call.
EquipmentRarity EquipmentOfferModel::PlaceholderRarity(const ItemList& authored) const {
    const Item& first = Catalogue.GetItem(authored.at(0).Id).Item;
    if (first.ItemType != ItemType::Other)
        throw std::logic_error(fmt::format("Invalid Payout -> {0} {1}", first.ItemType, first.CustomItemType));
    return ToEquipmentRarity(first.CustomItemType);
}

ItemList EquipmentOfferModel::Scaled(const ItemList& items) const {
    return ScalableRewardsCalculator.ReplaceDTOs(items, ScalableMethod::Monetization, true);
}

ItemList RotatingArmorIapPackageModel::ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) {
    const EquipmentRarity rarity = PlaceholderRarity(authored);
    const EquipmentSetId set = SetOfTheDay(localDate);
    const auto armour = std::ranges::find_if(Equipment.Items, [set](const EquipmentData& piece) {
        return piece.SetId == set && piece.Type == EquipmentType::Armor;
    });
    if (armour == Equipment.Items.end())
        throw std::out_of_range(fmt::format("The set {} has no armour", set));
    // The armour takes the placeholder's amount and the other authored items follow it: a
    // placeholder of 2 and 50 of a currency become two armour pieces and that 50, which are then
    // scaled together.
    ItemList payout{{EquipmentItem(armour->Id, rarity).Id, authored.front().Amount, 0}};
    payout.insert(payout.end(), authored.begin() + 1, authored.end());
    return Scaled(payout);
}

ItemList ShopFullSetBundleIapPackageModel::ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) {
    const EquipmentRarity rarity = PlaceholderRarity(authored);
    const EquipmentSetId set = SetOfTheDay(localDate);
    ItemList payout;
    for (const ItemData* item : Catalogue.GetItemsOfType(ItemType::Equipment)) {
        const EquipmentData* piece = Equipment.FindItem(item->Item.EquipmentId);
        // Each matching piece is added once, whatever the placeholder's amount is. An item whose
        // id the config does not know gives a null piece and is skipped.
        if (item->Item.EquipmentRarity == rarity && piece && piece->SetId == set)
            payout.push_back({item->Id, 1, 0});
    }
    payout.insert(payout.end(), authored.begin() + 1, authored.end());
    return Scaled(payout);
}

ItemList SmartEquipmentIapPackageModel::ComputePayout(const ItemList& authored, const DateTimeOffset& localDate) {
    // The set of the best armour owned: the rarest, then the highest level; a player without armour gets the wizard's.
    const IEquipmentItemModel* best = nullptr;
    for (const auto& [id, item] : _inventory.Inventory()) {
        if (item->Type() != EquipmentType::Armor)
            continue;
        // Rarity decides first, so a rarer armour at level 1 beats a commoner one at level 30. On
        // a full tie the one met first stays.
        if (!best || item->Rarity() > best->Rarity() ||
            (item->Rarity() == best->Rarity() && item->Level().Value() > best->Level().Value()))
            best = item.get();
    }
    const EquipmentSetId set = best ? best->Data().SetId : EquipmentSetId::Wizard;
    std::vector<const EquipmentData*> candidates;
    for (const EquipmentData& piece : Equipment.Items)
        if (piece.SetId == set && piece.Type != EquipmentType::Armor)
            candidates.push_back(&piece);
    if (candidates.empty())
        throw std::out_of_range(fmt::format("The set {} has no piece but armour", set));
    // Moves on by one candidate a day in the config's order: with four candidates, day number 10
    // gives index 2 and day 11 gives index 3. The empty check above also keeps the modulo from
    // dividing by zero.
    const EquipmentData& selected = *candidates[static_cast<std::size_t>(localDate.DayNumber()) % candidates.size()];

    // Scaled once: the placeholders become the selected piece and its scrolls after the scaling, not before it too.
    ItemList payout;
    for (const ItemDto& item : Scaled(authored)) {
        const Item& kind = Catalogue.GetItem(item.Id).Item;
        // The scroll placeholder becomes the currency that belongs to the selected piece's type.
        // The rarity test below is a range, so it holds only while the enum keeps the equipment
        // types together from common to legendary. Any other item passes through with its scaled
        // amount.
        if (kind.Is(CustomItemType::RandomScroll))
            payout.push_back(Catalogue.Currency(ToCurrencyType(selected.Type), item.Amount));
        else if (kind.ItemType == ItemType::Other && kind.CustomItemType >= CustomItemType::CommonEquipment &&
                 kind.CustomItemType <= CustomItemType::LegendaryEquipment)
            payout.push_back({EquipmentItem(selected.Id, ToEquipmentRarity(kind.CustomItemType)).Id, item.Amount, 0});
        else
            payout.push_back(item);
    }
    return payout;
}

} // namespace brackwold
