#pragma once

#include "game/run/player/companions/dragon/dragon_flight_view.h"
#include "game/run/player/companions/dragon/i_dragon_whelp.h"

namespace brackwold {

class DamageAuraView;
struct ShootDto;

/// One of the small dragons of the evolved Dragon Breath. Its flame burns for as long as it is shown.
class DragonBreathCompanionView final : public DragonFlightView, public IDragonWhelp {
public:
    COMPONENT(DragonBreathCompanionView, _flamethrower);

    void Activate(ShootDto shot, Vec2 location) override;
    void Dismiss() override { SetActive(false); }

private:
    void LateUpdate() override;

    DamageAuraView* _flamethrower = nullptr;
    Vec2 _location;
};

} // namespace brackwold
