/*
 * Gives the localised title of an event mode, and raises the common error for a mode that a switch
 * cannot handle. Both failures are std::out_of_range with the mode in the text.
 */
#include "game/run/game_mode_rules.h"

#include "game/localisation/script_localization.h"

#include <stdexcept>

namespace brackwold {

std::string ToLiveEventName(GameMode mode) {
    switch (mode) {
    case GameMode::Dungeon: return ScriptLocalization::event_hub_dungeon_title_short();
    case GameMode::GuildMission: return ScriptLocalization::event_hub_guild_title();
    case GameMode::Adventure: return ScriptLocalization::event_hub_adventure_title();
    case GameMode::Arena: return ScriptLocalization::event_hub_arena_title();
    case GameMode::BossEvent: return ScriptLocalization::boss_event_name();
    case GameMode::RunestoneAdventure: return ScriptLocalization::coming_soon();
    // Normal, Hard and the two playgrounds end here, as IsEvent is false for them. A new event
    // mode needs its own case.
    default: throw std::out_of_range(fmt::format("{} is not a live event", mode));
    }
}

void ThrowUnsupportedMode(GameMode mode) {
    throw std::out_of_range(fmt::format("Does not support game mode {}", mode));
}

} // namespace brackwold
