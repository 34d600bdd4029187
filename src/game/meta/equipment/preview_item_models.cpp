/*
 * Works out a previewed jewel's effect once, at construction, from its clamped level.
 */
#include "game/meta/equipment/preview_item_models.h"

#include <algorithm>

namespace brackwold {

DummyJewelItemModel::DummyJewelItemModel(const JewelData& data, int level)
    : _data(data), _level(level), _effect(data.GetEffectValue(std::clamp(level, 1, MaxLevel))) {}

} // namespace brackwold
