/*
 * Switches a group of modifiers on and off as one and publishes the state, which is set before the
 * modifiers follow it.
 */
#pragma once

#include "game/app/stats/i_stat_modifier.h"
#include "game/powerups/i_toggleable_effect.h"

#include <vector>

namespace brackwold {

/// Starts switched off.
class ToggleableEffect final : public IToggleableEffect {
public:
    // The current state is not passed on to the new modifier, so add modifiers that are off before
    // the effect is first enabled.
    void Add(std::shared_ptr<IToggleableStatModifier> modifier) { _modifiers.push_back(std::move(modifier)); }

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    void SetEnabled(bool isEnabled) override {
        _enabled.Set(isEnabled);
        // A subscriber may have switched it back.
        for (const auto& modifier : _modifiers)
            modifier->SetEnabled(_enabled.Value());
    }

private:
    ReactiveProperty<bool> _enabled;
    std::vector<std::shared_ptr<IToggleableStatModifier>> _modifiers;
};

} // namespace brackwold
