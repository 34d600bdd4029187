/*
 * Turns an item into the texts and the inline icon that the interface shows for it, and builds the
 * names of weapon cards. GetItemDtoNameAndDescription picks the pair of texts by ItemType and
 * hands ItemType::Other on to CustomTexts, which switches again on CustomItemType. The two levels
 * treat a value without a case differently: an ItemType throws, while a custom type falls back to
 * its localized name and the amount. No state is kept between calls.
 */
#include "game/ui/format/item_formatter.h"

#include "base/format/format_text.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_data.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/ui/format/formatter.h"

namespace brackwold::Formatter {

namespace {

using Text = ScriptLocalization;

// Marked noreturn so that functions returning a value may end in this call without a return
// statement after it.
[[noreturn]] void ThrowUnsupported(const Item& item) {
    throw std::out_of_range(item.Name() + " is not supported");
}

ItemTexts Twice(const std::string& text) {
    return {text, text};
}

ItemTexts CustomTexts(const ItemData& data, std::int64_t amount) {
    switch (data.Item.CustomItemType) {
    case CustomItemType::NoAds: return {Text::permanent_effect(), Text::no_ads()};
    case CustomItemType::NoAdsTrial: return {Text::temporary_effect(), Text::no_ads_trial()};
    // The amount is already a percentage, not a fraction: 25 gives 25%.
    case CustomItemType::CoinBonus: return {data.LocalizedName(), FormatText("{0}%", amount)};
    case CustomItemType::OneFreeTalentsReset:
    // Resets read 1 whatever amount is passed.
    case CustomItemType::OneFreeLegacyTalentsReset: return {data.LocalizedName(), "1"};
    case CustomItemType::AdventurePremiumPassSkipToStage: return Twice(FormatText(Text::adventure_skip_to(), amount));
    case CustomItemType::BattlePass:
    case CustomItemType::AdventureGoldPass:
    case CustomItemType::AdventureDiamondPass:
    case CustomItemType::AdventureDiamondPassDiscounted: return Twice(data.LocalizedName());
    default: return {data.LocalizedName(), Amount(amount)};
    }
}

} // namespace

ItemTexts GetItemDtoNameAndDescription(const ItemData& data, std::int64_t amount) {
    switch (data.Item.ItemType) {
    case ItemType::Currencies: return {ToCurrencyName(data.Item.CurrencyType), Amount(static_cast<double>(amount))};
    case ItemType::DiscountedEnergy: {
        // Any type other than _24h counts as 4 hours: 14 400 seconds, against 86 400 for a full
        // day.
        const TimeSpan duration =
            TimeSpan::FromHours(data.Item.DiscountedEnergyType == DiscountedEnergyType::_24h ? 24 : 4);
        return {data.LocalizedName(), HoursOnlyTime(duration.TotalSeconds())};
    }
    case ItemType::Equipment:
    case ItemType::Jewels:
    case ItemType::WeaponCards: return {data.LocalizedName(), Amount(amount)};
    case ItemType::Heroes: return Twice(data.LocalizedName());
    case ItemType::HeroShards: return {data.LocalizedName(), XAmount(amount)};
    case ItemType::Other: return CustomTexts(data, amount);
    default: ThrowUnsupported(data.Item);
    }
}

std::string GetItemInlineIcon(const ItemData& data) {
    const Item& item = data.Item;
    if (item.ItemType == ItemType::Currencies)
        return ToInLineIcon(item.CurrencyType);
    if (item.ItemType == ItemType::DiscountedEnergy)
        return InlineSprites::Energy;
    if (item.Is(CustomItemType::RandomScroll) || item.Is(CustomItemType::ScalableRandomScroll))
        return InlineSprites::Scrolls;
    if (item.Is(CustomItemType::CoinBonus))
        return InlineSprites::Gold;
    if (item.Is(CustomItemType::ScalableHeroOrbs))
        return InlineSprites::HeroOrbs;
    if (item.Is(CustomItemType::AdventureGoldPass))
        return InlineSprites::AdventurePass;
    // There is no fallback icon, so a caller must ask only for items with a branch above; having
    // texts in CustomTexts is not enough.
    ThrowUnsupported(item);
}

std::string WeaponTokenName(WeaponId weaponId) {
    return FormatText(Text::weapon_card_resource_name(), ToLocalizedName(weaponId));
}

// The count only selects the term's form and is not passed to FormatText, so the caller writes the
// number in front.
std::string WeaponTokenName(WeaponId weaponId, double count) {
    return FormatText(TranslateCounted(ScriptTerms::weapon_card_resource_name, count), ToLocalizedName(weaponId));
}

} // namespace brackwold::Formatter
