#pragma once

#include "game/powerups/i_power_up_model.h"

#include <algorithm>

namespace brackwold {

/// The level of a weapon or a tome, as the base of the class that implements the rest of its interface.
template <typename Interface>
class PowerUpModel : public Interface {
public:
    const PowerUpData& Data() const final { return _data; }
    const ReactiveProperty<int>& Level() const final { return _level; }
    void Upgrade() override { SetLevel(_level.Value() + 1); }
    void MaxOut() final { SetLevel(_data.LastLevel()); }
    void Disable() override { SetLevel(IPowerUpModel::NotPicked); }

protected:
    /// A saved level that the tuning no longer has becomes the last one.
    PowerUpModel(const PowerUpData& data, int level) : _data(data) { SetLevel(level); }

    int NextLevel() const { return std::min(_level.Value() + 1, _data.LastLevel()); }

private:
    void SetLevel(int level) { _level.Set(std::clamp(level, IPowerUpModel::NotPicked, _data.LastLevel())); }

    const PowerUpData& _data;
    ReactiveProperty<int> _level;
};

} // namespace brackwold
