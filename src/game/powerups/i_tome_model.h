#pragma once

#include "game/powerups/i_effect_stat_model.h"
#include "game/powerups/i_power_up_model.h"
#include "game/powerups/tome_id.h"

namespace brackwold {

/// A tome in a run, picked or not. Its modifiers follow its level.
class ITomeModel : public IPowerUpModel, public IEffectStatModel {
public:
    virtual brackwold::TomeId TomeId() const = 0;
};

} // namespace brackwold
