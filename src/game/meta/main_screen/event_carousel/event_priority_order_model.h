#pragma once

#include "base/inject/inject.h"
#include "game/meta/main_screen/event_carousel/i_event_priority_order_model.h"

namespace brackwold {

struct GameModeConfig;

/// Picks the carousel's first island: of the unlocked, running and unfinished events, the one that the carousel's
/// tuning lists first (an unlisted one before all), ties in the order of the modes.
class EventPriorityOrderModel final : public IEventPriorityOrderModel {
public:
    static constexpr GameMode DefaultGameMode = GameMode::Dungeon;

    EventPriorityOrderModel();

    GameMode GetGameModePriority() const override;
    const std::vector<const IGamemodeEventState*>& EventStates() const override { return _eventStates; }

private:
    const GameModeConfig& _gameModeConfig = Inject();
    std::vector<IGamemodeEventState*> _bound = InjectAll();
    std::vector<const IGamemodeEventState*> _eventStates;
};

} // namespace brackwold
