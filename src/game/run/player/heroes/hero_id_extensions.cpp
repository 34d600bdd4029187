/*
 * Answers where a hero is sold and which texts and sprite belong to it, from the HeroId alone. The
 * rotating offer and the sprite table rest on the numeric order of the enum, so reordering or
 * inserting ids changes their answers. Checked turns a value outside the enum into an exception
 * before it reaches a comparison, a term or the sprite table.
 */
#include "game/run/player/heroes/hero_id_extensions.h"

#include "base/text/strings.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {

namespace {

HeroId Checked(HeroId heroId) {
    if (!IsDefined(heroId))
        throw std::out_of_range(fmt::format("heroId: {} is no hero", heroId));
    return heroId;
}

std::string TranslateHeroTerm(HeroId heroId, std::string_view suffix) {
    return Translate(fmt::format("hero_{}_{}", ToSnakeCase(EnumName(Checked(heroId))), suffix));
}

} // namespace

// A hero that none of the three channels sells counts as an adventure hero, so a new sales channel
// must be excluded here too.
bool IsAdventureHero(HeroId heroId) {
    return !SoldInRotatingHeroOffer(heroId) && !SoldInLuckyWheel(heroId) && !SoldInGuildShop(heroId);
}

// A range over the enum order: every hero up to and including ArcaneMage is in the offer.
bool SoldInRotatingHeroOffer(HeroId heroId) {
    return Checked(heroId) <= HeroId::ArcaneMage;
}

bool SoldInLuckyWheel(HeroId heroId) {
    return Checked(heroId) == HeroId::Santa || heroId == HeroId::FrostQueen;
}

bool SoldInGuildShop(HeroId heroId) {
    return Checked(heroId) == HeroId::Paladin;
}

std::string ToLocalizedName(HeroId heroId) {
    return TranslateHeroTerm(heroId, "name");
}

std::string ToLocalizedDescription(HeroId heroId) {
    return TranslateHeroTerm(heroId, "description");
}

std::string ToLoadingScreenKey(HeroId heroId) {
    return std::string(EnumName(heroId));
}

std::string ToHeroShardInlineSprite(HeroId heroId) {
    using namespace InlineSprites;
    // Id 1 reads entry 0 and id 20 the last one, so the order here must follow the enum. A defined
    // hero beyond the table makes at() throw.
    static constexpr std::array ByHero{
        &HeroShardKnight,      &HeroShardDarkRanger,    &HeroShardCrazyTinkerer, &HeroShardFireWizard,
        &HeroShardFrostWizard, &HeroShardBlademaster,   &HeroShardSpiritShaman,  &HeroShardArcaneMage,
        &HeroShardPaladin,     &HeroShardReaper,        &HeroShardPirate,        &HeroShardWarlock,
        &HeroShardBarbarian,   &HeroShardBigGameHunter, &HeroShardClockworkMage, &HeroShardMonk,
        &HeroShardTideWarden,  &HeroShardSanta,         &HeroShardAssassin,      &HeroShardFrostQueen};
    return *ByHero.at(static_cast<std::size_t>(Checked(heroId)) - 1);
}

} // namespace brackwold
