/*
 * Holds the tuning of chests and of push notifications to what the game can show, price and pay.
 * Two content checks are registered at the end. The chest check runs one shared template over the
 * equipment, jewel and hero chests, then adds the rules of each kind, because a weight's Payout
 * means something else in each: a rarity, a jewel level or an index into the loot. The
 * notification check reads its own config and shares nothing with the chests. A broken rule is
 * logged and the check goes on, so one run can report many problems.
 */
#include "base/log/log.h"
#include "game/app/notifications/push_notification_config.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/gacha/gacha_data.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "playtest/core/check.h"

#include <algorithm>

namespace brackwold {

namespace {

/// What every chest needs: a name, its five prices in gems or its keys, positive weights, and a pity payout that the
/// weights can also give.
template <typename Data>
void CheckChest(Harness& game, const Data& chest) {
    // The template needs the same field names in each chest type, and a Payout that can be
    // compared with PityPayout.
    const auto& catalog = game.Resolve<ItemCatalog>();
    const std::string name(EnumName(chest.Type));
    if (!HasTranslation(chest.NameKey))
        LogError("The chest {} has no name", name);
    // Gives the currency that a price is paid in, or nothing when the catalogue lacks the item or
    // the item is no currency. An empty optional is unequal to Gems, so the comparison below
    // reports an unknown item as well as a wrong currency.
    const auto currency = [&](const ItemDto& price) -> std::optional<CurrencyType> {
        const ItemData* item = catalog.TryGetItem(price.Id);
        if (!item || item->Item.ItemType != ItemType::Currencies)
            return std::nullopt;
        return item->Item.CurrencyType;
    };
    for (const ItemDto& price :
         {chest.Price, chest.PriceMultiple, chest.DiscountedOneMorePrice, chest.DiscountedMultipleMorePrice}) {
        if (price.Amount <= 0 || currency(price) != CurrencyType::Gems)
            LogError("The chest {} has a price that is not an amount of gems", name);
    }
    // Only the presence of a currency is asked here, not which one, since the chests are opened
    // with different keys.
    if (chest.PrimaryPayment.Amount <= 0 || !currency(chest.PrimaryPayment))
        LogError("The chest {} has no key price in a currency", name);
    if (chest.WeightMapping.empty())
        LogError("The chest {} has no weights", name);
    // A weight of 0 is reported too: an entry that is listed must have a chance to be drawn.
    for (const auto& entry : chest.WeightMapping)
        if (entry.Weight <= 0)
            LogError("The chest {} has a weight that is not above 0", name);
    // Worked out for chests without pity as well, but it counts only together with
    // HasPityMechanic. The pity's payout must equal the Payout of some weight entry, and its
    // frequency must be at least one draw.
    const bool pityDrawn =
        std::ranges::any_of(chest.WeightMapping, [&](const auto& entry) { return entry.Payout == chest.PityPayout; });
    if (chest.HasPityMechanic && (chest.FrequencyInDraws < 1 || !pityDrawn))
        LogError("The chest {} has a pity that its weights cannot give or that never comes", name);
    if (chest.CanBeClaimedByAd && chest.FrequencyInHours < 1)
        LogError("The chest {} is free by ad more than once an hour", name);
}

void CheckChests(Harness& game) {
    const auto& config = game.Resolve<GachaConfig>();
    const auto& catalog = game.Resolve<ItemCatalog>();
    for (const EquipmentGachaData& chest : config.EquipmentChests) {
        // The shared rules come first, and the ones below hold for equipment chests only.
        CheckChest(game, chest);
        // The shop's tile shows one key on its button and names Epic in its pity line.
        if (chest.PrimaryPayment.Amount != 1 || (chest.HasPityMechanic && chest.PityPayout != EquipmentRarity::Epic))
            LogError("The chest {} has a key price other than 1 or a pity other than Epic", chest.Type);
        for (const auto& entry : chest.WeightMapping) {
            // A rarity with a weight needs at least one piece of equipment in the catalogue. If
            // the weights list Epic and no equipment item is Epic, such a draw would have nothing
            // to give.
            const auto pieces = catalog.GetItemsOfType(ItemType::Equipment);
            if (std::ranges::none_of(pieces,
                                     [&](const ItemData* item) { return item->Item.EquipmentRarity == entry.Payout; }))
                LogError("The chest {} may draw {}, which no equipment has", chest.Type, entry.Payout);
        }
    }
    const auto& jewels = game.Resolve<JewelsConfig>();
    // The chance is a fraction, with both ends allowed: 0.05 passes, 5 is reported.
    if (jewels.SpecialChance < 0 || jewels.SpecialChance > 1)
        LogError("The jewels' SpecialChance is not a chance");
    // One jewel that is neither excluded from the chest nor unique is enough. With an empty jewel
    // list none_of is true, so that is reported too.
    if (std::ranges::none_of(jewels.Jewels,
                             [](const JewelData& jewel) { return !jewel.ExcludeFromGacha && !IsUnique(jewel.Type); }))
        LogError("The jewel chest has no plain jewel to craft");
    for (const JewelGachaData& chest : config.JewelChests) {
        CheckChest(game, chest);
        if (chest.CanBeClaimedByAd)
            LogError("The jewel chest {} cannot be free by ad", chest.Type);
        // For a jewel chest the payout is the level of the crafted jewel, counted from 1 up to and
        // including MaxLevel.
        for (const auto& entry : chest.WeightMapping)
            if (entry.Payout < 1 || entry.Payout > IJewelItemModel::MaxLevel)
                LogError("The jewel chest {} crafts a level {}, which jewels do not have", chest.Type, entry.Payout);
    }
    const auto& shards = game.Resolve<HeroShardsConfig>();
    for (const HeroShardsGachaData& chest : config.HeroCardChests) {
        CheckChest(game, chest);
        if (chest.CanBeClaimedByAd)
            LogError("The portal {} cannot be free by ad", chest.Type);
        // The hero screens light the portal's button at their own price.
        if (chest.PrimaryPayment.Amount != shards.PortalPrice)
            LogError("The portal {} costs {} runestones, and config/heroes/shards.json says {}", chest.Type,
                     chest.PrimaryPayment.Amount, shards.PortalPrice);
        // For a portal the payout is an index from 0 into ItemsLoot. With three loot entries, 0 to
        // 2 pass and 3 is reported. std::ssize is signed, so the comparison does not turn a
        // negative payout into a large number.
        for (const auto& entry : chest.WeightMapping)
            if (entry.Payout < 0 || entry.Payout >= std::ssize(chest.ItemsLoot))
                LogError("The portal {} draws the loot entry {}, which it does not have", chest.Type, entry.Payout);
        for (const ItemDto& loot : chest.ItemsLoot)
            if (loot.Amount <= 0)
                LogError("The portal {} has loot of no amount", chest.Type);
    }
    // These amounts belong to the shared shards config and not to one portal, so they are checked
    // once, after the loop.
    if (shards.AmountOfRewardsPerPull < 1 || shards.TutorialAmountSmall < 1 || shards.TutorialAmountBig < 1)
        LogError("The portal's pulls or its lesson pay nothing");
}

/// Each planned type has wordings with texts, and a link of the game's own.
void CheckNotifications(Harness& game) {
    const auto& config = game.Resolve<PushNotificationConfig>();
    try {
        // Called only for the exception it may throw, and the result is dropped. The loop below
        // reads the plain list, so it still runs when this fails.
        config.PushNotificationsDictionary();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    for (const NotificationContent& content : config._pushNotifications) {
        if (content._androidTextVariants.empty())
            LogError("The notification {} has no wording", content._type);
        for (const PushNotificationTextVariant& variant : content._androidTextVariants)
            if (!HasTranslation(variant._title) || !HasTranslation(variant._locaKey))
                LogError("The notification {} has a wording without texts", content._type);
        // A type that is hidden from the settings needs no label.
        if (content._showInSettings && !HasTranslation(content._descriptionLocaKey))
            LogError("The notification {} has no label for the settings", content._type);
        // An empty link is allowed. A link that is set must begin with the game's scheme and host
        // and go straight on to the query.
        if (!content._deepLinkUrl.empty() && !content._deepLinkUrl.starts_with("brk://brackwold?"))
            LogError("The notification {} opens a link that is not the game's own", content._type);
    }
}

const Registered<ContentCheck> Chests({"chests", CheckChests});
const Registered<ContentCheck> Notifications({"notifications", CheckNotifications});

} // namespace

} // namespace brackwold
