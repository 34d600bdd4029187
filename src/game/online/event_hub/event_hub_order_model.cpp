/*
 * Sorts the events for the hub by their state at the moment of the call, then by the configured
 * order. Nothing is subscribed, so a caller must ask again after a state changes.
 */
#include "game/online/event_hub/event_hub_order_model.h"

#include <algorithm>
#include <tuple>

namespace brackwold {

EventHubOrderModel::EventHubOrderModel() {
    for (IGamemodeEventState* state : _bound)
        _states.Add(state->GameMode(), state);
}

std::vector<GameMode> EventHubOrderModel::GetEventsOrderedList() const {
    const std::vector<GameMode>& order = _gameModeConfig.EventHubGameModeOrder;
    // A mode that the list lacks counts as -1, ahead of every listed one with the same state.
    const auto position = [&order](GameMode mode) {
        const auto found = std::ranges::find(order, mode);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    // False sorts before true, so unlocked events come before locked ones, then active before
    // inactive, then playable before finished. An unlocked, inactive event thus precedes a locked,
    // active one, whatever their configured positions.
    const auto key = [&position](const IGamemodeEventState* state) {
        return std::make_tuple(!state->IsUnlocked().Value(), !state->IsActive().Value(),
                               state->IsFinishedOrCantPlay().Value(), position(state->GameMode()));
    };
    std::vector<const IGamemodeEventState*> sorted;
    for (const auto& [mode, state] : _states)
        sorted.push_back(state);
    // Stable, so that modes missing from the list, which share position -1, keep their order in
    // _states when their states are equal.
    std::ranges::stable_sort(sorted, [&key](const auto* a, const auto* b) { return key(a) < key(b); });

    std::vector<GameMode> modes;
    modes.reserve(sorted.size());
    for (const IGamemodeEventState* state : sorted)
        modes.push_back(state->GameMode());
    return modes;
}

} // namespace brackwold
