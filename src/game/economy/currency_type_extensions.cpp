#include "game/economy/currency_type_extensions.h"

#include "base/collections/sequences.h"
#include "base/text/strings.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/ui/format/inline_sprites.h"

#include <stdexcept>

namespace brackwold {
namespace {

using enum CurrencyType;
using Target = RewardTargetType;

struct CurrencyFacts {
    CurrencyType Currency;
    Target FliesTo;
    /// Null for a currency whose item picture serves in texts too.
    const std::string* InlineIcon;
    /// Null for "currency_" and the currency's name.
    const char* NameTerm = nullptr;
};

constexpr CurrencyFacts Facts[] = {
    {Coins, Target::Coins, &InlineSprites::Gold},
    {Gems, Target::Gems, &InlineSprites::Gem},
    {EquipmentScrollsArmor, Target::Scrolls, &InlineSprites::EquipmentScrollsArmor},
    {EquipmentScrollsHelmet, Target::Scrolls, &InlineSprites::EquipmentScrollsHelmet},
    {EquipmentScrollsGloves, Target::Scrolls, &InlineSprites::EquipmentScrollsGloves},
    {EquipmentScrollsBoots, Target::Scrolls, &InlineSprites::EquipmentScrollsBoots},
    {EquipmentScrollsRing, Target::Scrolls, &InlineSprites::EquipmentScrollsRing},
    {EquipmentScrollsAmulet, Target::Scrolls, &InlineSprites::EquipmentScrollsAmulet},
    {ChestKeySilver, Target::ChestKeySilver, &InlineSprites::ChestKey000},
    {ChestKeyGolden, Target::ChestKeyGolden, &InlineSprites::ChestKey001},
    {Energy, Target::Energy, &InlineSprites::Energy},
    {DungeonEventTicket, Target::EventTicket, &InlineSprites::EventTicket, "currency_EventTicket"},
    {EventXp, Target::Event, &InlineSprites::EventXp},
    {HeroOrb, Target::Heroes, &InlineSprites::HeroOrbs},
    {BattlePoints, Target::BattlePoints, &InlineSprites::BattlePoints},
    {BattlePointsPot, Target::BattlePoints, &InlineSprites::BattlePoints},
    {Dust, Target::Dust, &InlineSprites::Dust},
    {GuildToken, Target::GuildToken, &InlineSprites::GuildToken, "currency_guild_token"},
    {GuildEventTicket, Target::GuildEventTicket, &InlineSprites::GuildEventTicket, "guild_event_ticket"},
    {GuildEventPoints, Target::GuildPoints, nullptr, "guild_mission_xp_name"},
    {LoginStreakRestore, Target::None, nullptr, "login_streak_reset"},
    {AdventureTicket, Target::AdventureTicket, &InlineSprites::AdventureTicket, "adventure_ticket"},
    {SuperToken, Target::Collection, &InlineSprites::JokerCard, "currency_joker_card"},
    {Runestone, Target::Runes, &InlineSprites::RunicStone, "currency_RunicStone"},
    {BossEventTicket, Target::BossEventTicket, &InlineSprites::BossEventTicket, "boss_event_ticket"},
    {SkillBookCore, Target::Heroes, &InlineSprites::SkillBookBasicSingle},
    {SkillBookUltimate, Target::Heroes, &InlineSprites::SkillBookUltimateSingle},
    {PotionF, Target::PotionShockwave, nullptr, "booster_shockwave_name"},
    {PotionE, Target::PotionShield, nullptr, "booster_defence_name"},
    {PotionD, Target::PotionRage, nullptr, "booster_rage_name"},
    {PotionC, Target::PotionDefence, nullptr, "potion_defence_name"},
    {PotionB, Target::PotionDoubleProjectile, nullptr, "potion_projectiles_name"},
    {PotionA, Target::PotionExplodingEnemies, nullptr, "potion_explode_name"},
    {EventLuckyWheelCurrencyNormal, Target::EventLuckyWheelCurrency, nullptr},
    {EventLuckyWheelCurrencyRare, Target::EventLuckyWheelCurrency, nullptr},
    {EventMegaLuckyWheelTicket, Target::EventMegaLuckyWheelCurrency, nullptr, "mega_lucky_wheel_ticket"},
};

[[noreturn]] void Reject(CurrencyType currency) {
    throw std::out_of_range(fmt::format("currencyType: {}", currency));
}

const CurrencyFacts& FactsOf(CurrencyType currency) {
    const auto* facts = FindFirst(Facts, [currency](const CurrencyFacts& row) { return row.Currency == currency; });
    if (!facts)
        Reject(currency);
    return *facts;
}

} // namespace

bool IsScroll(CurrencyType currency) {
    return Contains(ScrollCurrencies, currency);
}

bool IsPotion(CurrencyType currency) {
    return Contains(PotionCurrencies, currency);
}

std::optional<CustomItemType> ToScalableItem(CurrencyType currency) {
    if (currency == Coins)
        return CustomItemType::CoinsWaveRewardMultiplier;
    if (currency == HeroOrb)
        return CustomItemType::ScalableHeroOrbs;
    if (IsScroll(currency))
        return CustomItemType::ScalableRandomScroll;
    return std::nullopt;
}

RewardTargetType ToRewardTargetType(CurrencyType currency) {
    return FactsOf(currency).FliesTo;
}

std::string ToInLineIcon(CurrencyType currency) {
    const std::string* icon = FactsOf(currency).InlineIcon;
    return icon ? *icon : fmt::format("<sprite=items/{}>", ToSnakeCase(EnumName(currency)));
}

std::string ToCurrencyNameTerm(CurrencyType currency) {
    const char* term = FactsOf(currency).NameTerm;
    return term ? term : fmt::format("currency_{}", currency);
}

std::string ToCurrencyName(CurrencyType currency) {
    return Translate(ToCurrencyNameTerm(currency));
}

std::string ToCurrencyName(CurrencyType currency, double count) {
    return TranslateCounted(ToCurrencyNameTerm(currency), count);
}

EquipmentType ToEquipmentType(CurrencyType currency) {
    if (!IsScroll(currency))
        Reject(currency);
    return static_cast<EquipmentType>(static_cast<int>(currency) - static_cast<int>(EquipmentScrollsArmor));
}

std::string ToEquipmentTypeName(EquipmentType equipmentType) {
    return Translate(ToLower(EnumName(equipmentType)));
}

} // namespace brackwold
