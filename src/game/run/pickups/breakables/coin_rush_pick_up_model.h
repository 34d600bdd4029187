/*
 * Drops a coin where an enemy dies while the rush is active. The timing is left to an
 * EnhanceModel, to which the public calls are passed on.
 */
#pragma once

#include "base/inject/container.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/pickups/enhancers/enhance_model.h"
#include "game/run/pickups/i_coin_rush_pick_up_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"

namespace brackwold {

class CoinRushPickUpModel final : public ICoinRushPickUpModel, public IInitializable {
public:
    void Initialize() override {
        // Subscribed once. The filter asks at each death whether the rush is on, so starting or
        // ending it needs no change here.
        _events.OnEnemyDied()
            .Filter([this] { return _rush.IsActive().Value(); })
            .Subscribe(
                [this](const EnemyDiedEvent& death) { _drops.SpawnPickUp(EnemyDropItemType::CoinOne, death.Position); })
            .AddTo(_disposer);
    }

    float ActiveFor() const override { return _rush.ActiveFor(); }
    void ActivateFor(float seconds) override { _rush.ActivateFor(seconds); }
    void Deactivate() override { _rush.Deactivate(); }

private:
    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IEnemyDropItemSpawner& _drops = Inject();
    IGameEventsModel& _events = Inject();

    // Must stay below the container: members are initialized in the order they are declared, and
    // this one uses it.
    IEnhanceModel& _rush = _container.Create<EnhanceModel>();
};

} // namespace brackwold
