#pragma once

#include "game/run/player/companions/dragon/dragon_flight_view.h"

namespace brackwold {

class DamageAuraView;
struct ShootDto;

/// One of the small dragons of the evolved Dragon Breath. Its flame burns for as long as it is shown.
class DragonBreathCompanionView final : public DragonFlightView {
public:
    COMPONENT(DragonBreathCompanionView, _flamethrower);

    /// Shows it, or renews its flame. The location is in the space of the hero's pivot.
    void Activate(ShootDto shot, Vec2 location);

private:
    void LateUpdate() override;

    DamageAuraView* _flamethrower = nullptr;
    Vec2 _location;
};

} // namespace brackwold
