#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/event_hub/i_event_hub_order_model.h"
#include "game/run/game_mode_config.h"

namespace brackwold {

/// Puts the game-mode events in the order in which the hub lists them. A mode whose feature binds no event state has
/// no place in it.
class EventHubOrderModel final : public IEventHubOrderModel {
public:
    /// Throws when two states share a game mode.
    EventHubOrderModel();

    std::vector<GameMode> GetEventsOrderedList() const override;
    const OrderedDictionary<GameMode, IGamemodeEventState*>& FeatureEventStates() const { return _states; }

private:
    const GameModeConfig& _gameModeConfig = Inject();
    std::vector<IGamemodeEventState*> _bound = InjectAll();
    OrderedDictionary<GameMode, IGamemodeEventState*> _states;
};

} // namespace brackwold
