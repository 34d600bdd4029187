#include "game/meta/equipment/preview_item_models.h"

#include <algorithm>

namespace brackwold {

float DummyJewelItemModel::EffectValueAt(int level) const {
    return _data.GetEffectValue(std::clamp(level, 1, MaxLevel));
}

} // namespace brackwold
