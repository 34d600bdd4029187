/*
 * Gathers the bound event states once, at construction, in a fixed order of modes, skipping a mode
 * that has none. Each priority query then reads the states' current values afresh, so the answer
 * can change between calls while the list stays the same.
 */
#include "game/meta/main_screen/event_carousel/event_priority_order_model.h"

#include "game/run/game_mode_config.h"

#include <algorithm>

namespace brackwold {

EventPriorityOrderModel::EventPriorityOrderModel() {
    for (const GameMode mode :
         {GameMode::Adventure, GameMode::Arena, GameMode::BossEvent, GameMode::GuildMission, GameMode::Dungeon}) {
        const auto state = std::ranges::find_if(_bound, [mode](const auto* each) { return each->GameMode() == mode; });
        if (state != _bound.end())
            _eventStates.push_back(*state);
    }
}

GameMode EventPriorityOrderModel::GetGameModePriority() const {
    const std::vector<GameMode>& order = _gameModeConfig.CarouselGameModeOrder;
    const auto position = [&order](GameMode mode) {
        const auto found = std::ranges::find(order, mode);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    std::vector<const IGamemodeEventState*> playable;
    std::ranges::copy_if(_eventStates, std::back_inserter(playable), [](const IGamemodeEventState* state) {
        return state->IsUnlocked().Value() && state->IsActive().Value() && !state->IsFinishedOrCantPlay().Value();
    });
    if (playable.empty())
        return DefaultGameMode;
    // The sort is stable, so equal positions keep the order of _eventStates. With a configured
    // order of Arena, Dungeon, a playable Adventure gets -1 and beats Arena at 0.
    std::ranges::stable_sort(playable, {}, [&position](const auto* state) { return position(state->GameMode()); });
    return playable.front()->GameMode();
}

} // namespace brackwold
