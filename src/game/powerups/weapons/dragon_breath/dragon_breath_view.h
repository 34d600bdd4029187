#pragma once

#include "game/powerups/weapons/shared/damage_aura_view.h"

namespace brackwold {

class AudioSource;
class IPauseService;

/// A cone of fire along the node's Y axis, which burns each target on a timer of its own. It is heard only while it
/// burns and the game runs.
class DragonBreathView : public DamageAuraView {
public:
    COMPONENT(DragonBreathView, _audioSource);

    /// Lights or renews it. The rate of fire is in seconds between two hits on one target.
    void Ignite(ShootDto shot, float rateOfFire);

private:
    void OnEnable() override;

    IPauseService& _pauseService = Inject();
    AudioSource* _audioSource = nullptr;
};

} // namespace brackwold
