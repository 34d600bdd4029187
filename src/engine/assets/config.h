#pragma once

#include "base/records/type_of.h"
#include "engine/assets/assets.h"

#include <string_view>

namespace brackwold {

const void* LoadConfigValue(Assets& assets, std::string_view name, const ValueType& type,
                            std::shared_ptr<void> (*create)());

/// The tuning of that name as a record: `LoadConfig<WeaponsData>(_assets, "powerups/weapons")` merges
/// config/powerups/weapons.json and every JSON file below config/powerups/weapons/ (see ConfigDocument).
///
/// It is read once and lasts as long as the assets, so keep the reference. Throws DataError, or ContentError when
/// there is no such file.
template <typename T>
const T& LoadConfig(Assets& assets, std::string_view name) {
    const auto create = [] { return std::shared_ptr<void>(new T()); };
    return *static_cast<const T*>(LoadConfigValue(assets, name, TypeOf<T>(), create));
}

} // namespace brackwold
