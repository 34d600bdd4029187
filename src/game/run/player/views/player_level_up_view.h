#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"

namespace brackwold {

class ParticleEmitter;
class WorldLabel;

/// The burst and the rising text of a new level.
class PlayerLevelUpView final : public Component {
public:
    void Play();

private:
    ParticleEmitter* _fx = nullptr;
    WorldLabel* _text = nullptr;
    float _duration = 1;
    float _yMin = 0;
    float _yMax = 1;
    Tween _sequence;

    COMPONENT(PlayerLevelUpView, _fx, _text, _duration, _yMin, _yMax);
};

} // namespace brackwold
