/*
 * Gives the coin rush presenter its scene parts; the pointers start as null and are used there
 * unchecked, so they must be set before the bar shows.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace brackwold {

class Label;
class ParticleEmitter;
class ProgressBar;

class CoinRushBarView final : public Component {
public:
    ProgressBar* Bar = nullptr;
    Label* Multiplier = nullptr;
    Label* MultiplierName = nullptr;
    Node* Fire = nullptr;
    ParticleEmitter* Sparks = nullptr;

    COMPONENT(CoinRushBarView, Bar, Multiplier, MultiplierName, Fire, Sparks);
};

} // namespace brackwold
