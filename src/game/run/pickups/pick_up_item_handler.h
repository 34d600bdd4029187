#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "engine/scene/node.h"
#include "game/run/pickups/i_pick_up_item_handler.h"

#include <vector>

namespace brackwold {

class EnemyDropItemHandler;
class IAudioService;
class IBreakableItemHandler;
class IEnemyDropItemSpawner;
class IMagnetItemEffect;
class PlayerHeroView;
struct PlayerConfig;

/// An item first shies away from its collector, then closes in ever faster, and is applied on arrival.
class PickUpItemHandler final : public IPickUpItemHandler, public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;
    void PickUpItem(IPickUpItemView& view, Node& target) override;

private:
    struct Flight {
        /// Null once the flight is over.
        IPickUpItemView* View = nullptr;
        Handle<Node> Target;
        /// Counts down while it shies away, and up afterwards.
        float Timer = 0;
        bool IsDeflected = false;
    };

    /// True on arrival.
    bool Advance(Flight& flight, float deltaTime) const;
    void EndFlightsOf(const IPickUpItemView& view);
    void Apply(IPickUpItemView& view);

    IDisposer& _disposer = Inject();
    const PlayerConfig& _config = Inject();
    IAudioService& _audio = Inject();
    IEnemyDropItemSpawner& _spawner = Inject();
    IMagnetItemEffect& _magnet = Inject();
    EnemyDropItemHandler& _dropHandler = Inject();
    PlayerHeroView& _hero = Inject();
    Lazy<IBreakableItemHandler> _breakableHandler;

    std::vector<Flight> _flights;
};

} // namespace brackwold
