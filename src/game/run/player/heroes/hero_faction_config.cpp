/*
 * Maps each faction to its name, description and inline sprite through one constant table, which
 * the three public functions share.
 */
#include "game/run/player/heroes/hero_faction_config.h"

#include "game/localisation/script_localization.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {

namespace {

struct FactionTexts {
    // Function pointers rather than strings, so each call fetches the text afresh and the table
    // can be constexpr.
    std::string (*Name)();
    std::string (*Description)();
    const std::string* Sprite;
};

const FactionTexts& TextsOf(HeroFactionType factionType) {
    using Text = ScriptLocalization;
    // Rows are found by the enum's number, so they must keep its order: MagicCouncil is row 0 and
    // Special row 5. A new faction needs a row at its own place and a larger array.
    static constexpr std::array<FactionTexts, 6> Texts{{
        {Text::hero_faction_magic_council_name, Text::faction_magic_council_description,
         &InlineSprites::FactionMagicCouncil},
        {Text::hero_faction_warriors_guild_name, Text::faction_warriors_guild_description,
         &InlineSprites::FactionWarriorsGuild},
        {Text::hero_faction_shadow_syndicate_name, Text::faction_shadow_syndicate_description,
         &InlineSprites::FactionShadowSyndicate},
        {Text::hero_faction_nature_guardians_name, Text::faction_natures_guardians_description,
         &InlineSprites::FactionNatureGuardians},
        {Text::hero_faction_mechanist_league_name, Text::faction_mechanists_league_description,
         &InlineSprites::FactionMechanistLeague},
        {Text::hero_faction_special_name, Text::faction_special_description, &InlineSprites::FactionSpecial},
    }};
    // A value beyond the last row throws std::out_of_range.
    return Texts.at(static_cast<std::size_t>(factionType));
}

} // namespace

std::string GetLocalizedName(HeroFactionType faction) {
    return TextsOf(faction).Name();
}

std::string GetLocalizedDescription(HeroFactionType faction) {
    return TextsOf(faction).Description();
}

std::string ToInlineSprite(HeroFactionType faction) {
    return *TextsOf(faction).Sprite;
}

} // namespace brackwold
