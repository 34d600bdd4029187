/*
 * Turns payout items into lines of icon, text and amount, and fills a tile's list with them.
 * GetIconAndDescription looks the item up in the catalogue and picks the wording by item type;
 * DescribeOther does the same for the custom types. Counted joins a number with a noun in the
 * matching form. Build only copies finished lines into rows, so wording changes belong in the
 * other methods. The class keeps no state between calls.
 */
#include "game/shop/panel/tiles/generic_reward_builder.h"

#include "base/text/decoration.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

// The noun takes the form of its count: "1 Scroll", "5 Scrolls".
std::string Counted(std::int64_t amount, std::string_view term) {
    return fmt::format("{} {}", Formatter::Amount(amount), TranslateCounted(term, static_cast<double>(amount)));
}

// The quality arrives already translated, while the term is a key that is translated here by
// count. With an amount of 2 the line reads as "2", the quality, then the plural noun.
std::string Counted(std::int64_t amount, std::string_view quality, std::string_view term) {
    return fmt::format("{} {} {}", Formatter::Amount(amount), quality,
                       TranslateCounted(term, static_cast<double>(amount)));
}

} // namespace

RewardLine GenericRewardBuilder::GetIconAndDescription(const ItemDto& item, Color highlight) const {
    const ItemData& data = _catalog.GetItem(item.Id);
    // Starts from the catalogue's icon and the raw amount; the cases below fill the text, and only
    // the jewel case replaces the icon.
    RewardLine line{data.Icon, {}, item.Amount};
    switch (data.Item.ItemType) {
    case ItemType::Currencies:
        line.Text = Formatter::Currency(static_cast<double>(item.Amount), data.Item.CurrencyType) + " " +
                    ToCurrencyName(data.Item.CurrencyType, static_cast<double>(item.Amount));
        break;
    case ItemType::Other: line.Text = DescribeOther(item); break;
    case ItemType::Heroes: {
        const CharacterData* hero = _heroes.HeroesById.Find(data.Item.HeroId);
        // A hero that the config does not know leaves the text empty, and the line keeps its icon
        // and amount. The text is the name alone, without a count.
        line.Text = hero ? hero->Name() : std::string{};
        break;
    }
    case ItemType::Jewels: {
        const JewelData* jewel = _jewels.Find(data.Item.JewelType);
        // Unlike a hero, a missing jewel stops here, since both its name and its icon come from
        // this entry.
        if (!jewel)
            throw std::out_of_range(fmt::format("No jewel {}", data.Item.JewelType));
        // A single jewel shows no count. Three jewels of level 2 read "3x ", the name and "Lv. 2",
        // with the level in the highlight colour.
        if (item.Amount > 1)
            line.Text = Formatter::Amount(item.Amount) + "x ";
        line.Text += Translate(jewel->NameKey) + " " + Colorize(fmt::format("Lv. {}", item.Level), highlight);
        // A jewel's icon depends on its level, so the catalogue's icon is replaced.
        line.Icon = SpriteRef(jewel->GetIcon(item.Level));
        break;
    }
    case ItemType::WeaponCards:
        line.Text = fmt::format("{} {}", Formatter::Amount(item.Amount),
                                Formatter::WeaponTokenName(data.Item.WeaponId, static_cast<double>(item.Amount)));
        break;
    case ItemType::HeroShards: line.Text = Counted(item.Amount, ScriptTerms::hero_shards); break;
    default: throw std::logic_error(fmt::format("Not implemented for item type: {0}", data.Item.ItemType));
    }
    return line;
}

// Expects an item whose catalogue type is Other. A new custom type needs a case here, or every
// tile that lists it throws.
std::string GenericRewardBuilder::DescribeOther(const ItemDto& item) const {
    const CustomItemType custom = _catalog.GetItem(item.Id).Item.CustomItemType;
    const std::int64_t amount = item.Amount;
    switch (custom) {
        using enum CustomItemType;
    // Either the right or its trial is granted as a whole, so these two texts leave out the
    // amount.
    case NoAds: return ScriptLocalization::no_ads();
    case RandomScroll: return Counted(amount, ScriptTerms::scrolls);
    case CommonEquipment: return Counted(amount, ScriptTerms::common_equipment);
    case GreatEquipment: return Counted(amount, ScriptTerms::uncommon_equipment);
    case RareEquipment: return Counted(amount, ScriptTerms::rare_equipment);
    case EpicEquipment: return Counted(amount, ScriptTerms::epic_equipment);
    case LegendaryEquipment: return Counted(amount, ScriptTerms::legengary_equipment);
    // These items fix the quality and leave the piece open, so the quality is a word of its own
    // between the count and the kind of piece.
    case RandomEpicArmor: return Counted(amount, ScriptLocalization::rarity_epic(), ScriptTerms::armor);
    case RandomEpicHelmet: return Counted(amount, ScriptLocalization::rarity_epic(), ScriptTerms::helmet);
    case RandomEpicGloves: return Counted(amount, ScriptLocalization::rarity_epic(), ScriptTerms::gloves);
    case RandomEpicBoots: return Counted(amount, ScriptLocalization::rarity_epic(), ScriptTerms::boots);
    case RandomEpicRing: return Counted(amount, ScriptLocalization::rarity_epic(), ScriptTerms::ring);
    case RandomEpicAmulet: return Counted(amount, ScriptLocalization::rarity_epic(), ScriptTerms::amulet);
    case TalentRolls: return Counted(amount, ScriptTerms::talent_rolls);
    case NoAdsTrial: return ScriptLocalization::no_ads_trial();
    default: throw std::out_of_range(fmt::format("customItemType: {}", static_cast<int>(custom)));
    }
}

// The old lines go first, so an empty item list leaves an empty list. If an item throws, the rows
// of the items before it remain and the failing one adds none, because its line is made before its
// row.
void GenericRewardBuilder::Build(const ItemList& items, GenericRewardVerticalListView& list, Color highlight) const {
    list.Clear();
    for (const ItemDto& item : items) {
        const RewardLine line = GetIconAndDescription(item, highlight);
        ShopIapPackagePayoutItemView& row = list.Add();
        row.Icon(line.Icon);
        row.Description(line.Text);
        row.Visible(true);
    }
}

} // namespace brackwold
