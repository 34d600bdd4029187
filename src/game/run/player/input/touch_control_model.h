#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/player/input/i_touch_control_provider.h"

namespace brackwold {

class Input;

/// Steers from where a drag began to where the finger is now; with no drag, by the arrow keys. Points are screen
/// points.
class TouchControlModel final : public ITouchControlProvider, public ITickable {
public:
    void Tick() override;

    const ReactiveProperty<brackwold::TouchControlInfo>& TouchControlInfo() const override { return _info; }
    /// Empty while there is no drag.
    const ReactiveProperty<std::optional<Vec2>>& Center() const { return _controlCenter; }
    const ReactiveProperty<Vec2>& InputLocation() const { return _inputPosition; }
    bool IsDragging() const { return _controlCenter.Value().has_value(); }

    void StartDrag();
    void StopDrag() { _controlCenter.Set(std::nullopt); }

private:
    brackwold::TouchControlInfo ReadKeys() const;

    Input& _input = Inject();
    ReactiveProperty<std::optional<Vec2>> _controlCenter;
    ReactiveProperty<Vec2> _inputPosition;
    ReactiveProperty<brackwold::TouchControlInfo> _info;
};

} // namespace brackwold
