#include "backend/guilds/guild_rules.h"
#include "base/log/log.h"
#include "game/app/app_config.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/guild_text_validators.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

#include <string_view>

namespace brackwold {

namespace {

/// A banner names an entry of each list, and a member asks for a chapter's gift: none of the lists may be empty.
void CheckLists(const GuildConfig& config) {
    const std::pair<const char*, std::size_t> lists[] = {
        {"BannerFrames", config.BannerFrames.size()},
        {"BannerFrameColors", config.BannerFrameColors.size()},
        {"BannerPatterns", config.BannerPatterns.size()},
        {"BannerPatternColors", config.BannerPatternColors.size()},
        {"BannerIcons", config.BannerIcons.size()},
        {"GiftRequestPerChapter", config.GiftRequestPerChapter.size()},
    };
    for (const auto& [name, size] : lists)
        if (size == 0)
            LogError("online/guilds: {} is empty", name);
    if (config.CreateGuildCost.Amount <= 0)
        LogError("online/guilds: CreateGuildCost is free");
}

/// The deep link reads the command right after "?" and the guild's id right after it: "...?joinGuild#{0}...".
void CheckInvitation(std::string_view invitation) {
    const std::size_t query = invitation.find('?');
    if (query == std::string_view::npos || invitation.substr(query + 1).rfind("joinGuild#{0}", 0) != 0)
        LogError("app/app: GuildInvitation \"{}\" must go on \"?joinGuild#{{0}}\"", invitation);
}

/// What the game lets a player type is what the backend takes: a name or description that the form allows and the
/// backend refuses would fail with no reason that the player could see.
void CheckLimits() {
    const std::pair<int, int> limits[] = {
        {GuildNameValidator::MinLength, GuildRules::MinNameCharacters},
        {GuildNameValidator::MaxLength, GuildRules::MaxNameCharacters},
        {GuildDescriptionValidator::MaxCharacters, GuildRules::MaxDescriptionCharacters},
        {GuildDescriptionValidator::MaxLines, GuildRules::MaxDescriptionLines},
    };
    for (const auto& [game, backend] : limits)
        if (game != backend)
            LogError("The guild form allows {} where the backend allows {}", game, backend);
}

void CheckGuilds(Harness& game) {
    CheckLists(game.Resolve<const GuildConfig>());
    CheckInvitation(game.Resolve<const AppConfig>().GuildInvitation);
    CheckLimits();
}

const Registered<ContentCheck> Check({"guilds", CheckGuilds});

} // namespace

} // namespace brackwold
