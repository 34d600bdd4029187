#pragma once

#include "game/economy/currency_type.h"
#include "game/powerups/weapon_id.h"
#include "game/run/player/animation/skeletal_hero_data.h"
#include "game/run/player/hero_faction_type.h"
#include "game/run/player/hero_id.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"

namespace brackwold {

class ICurrenciesPersistence;

/// How hard a hero is to play.
NAMED_ENUM(DifficultType, Easy, Medium, Hard);

std::string ToLocalizedColored(DifficultType type);

struct HeroPrice {
    CurrencyType Currency = CurrencyType::Gems;
    int Amount = 0;

    RECORD(HeroPrice, Currency, Amount);
};

/// What a hero costs. With an alternative, the player chooses which to pay.
struct HeroUnlockData {
    HeroPrice Price;
    std::optional<HeroPrice> AlternativePrice;

    /// Each price is coloured by whether the player can afford it.
    std::string GetOneLineUnlockPrice(const ICurrenciesPersistence& currencies) const;

    RECORD(HeroUnlockData, Price, AlternativePrice);
};

/// One hero, as tuned in its file under assets/config/heroes/roster.
struct CharacterData {
    HeroId Id = HeroId::Knight;
    HeroFactionType Faction = HeroFactionType::Special;
    bool Enabled = true;
    /// A hero who is not enabled but previewed has a model and a savegame entry, and is in no list.
    bool IsPreview = false;
    DifficultType PlayStyle = DifficultType::Easy;
    WeaponId InitialWeapon = WeaponId::Sword;
    brackwold::SkeletalHeroData SkeletalHeroData;
    SpriteRef HeroPortrait;
    /// The same portrait at the size of a list's tile, on a page that every hero's shares.
    SpriteRef TilePortrait;
    HeroUnlockData UnlockData;
    std::vector<HeroUnlockableEffectData> UnlockableEffects;
    OffsetMapping ProfileUIOffset;
    OffsetMapping OverviewUIOffset;
    OffsetMapping ShardUIOffset;
    OffsetMapping LuckyWheelOffset;

    std::string Name() const;
    std::string DescriptionWithoutDifficulty() const;
    std::string Description() const;

    RECORD(CharacterData, Required(Id), Required(Faction), Enabled, IsPreview, PlayStyle, Required(InitialWeapon),
           SkeletalHeroData, HeroPortrait, TilePortrait, UnlockData, UnlockableEffects, ProfileUIOffset,
           OverviewUIOffset, ShardUIOffset, LuckyWheelOffset);
};

} // namespace brackwold
