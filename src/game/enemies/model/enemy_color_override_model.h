/*
 * Holds the current tint and sends both setting and clearing through one private step. Enemies
 * that spawn later are tinted only once `Initialize` has subscribed to the spawn event.
 */
#pragma once

#include "base/inject/container.h"
#include "game/enemies/i_enemy_color_override_model.h"

#include <optional>

namespace brackwold {

class IEnemySpawner;
class IGameEventsModel;

class EnemyColorOverrideModel final : public IEnemyColorOverrideModel, public IInitializable {
public:
    void Initialize() override;
    void SetColorOverride(Color color) override { Apply(color); }
    void ClearColorOverride() override { Apply(std::nullopt); }

private:
    void Apply(std::optional<Color> color);

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IEnemySpawner& _spawner = Inject();
    // Empty while no tint is on.
    std::optional<Color> _color;
};

} // namespace brackwold
