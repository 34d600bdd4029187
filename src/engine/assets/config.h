#pragma once

#include "base/inject/container.h"
#include "engine/assets/assets.h"
#include "engine/assets/config_library.h"

namespace brackwold {

/// The tuning of that name as a record: `LoadConfig<WeaponsData>(_assets, "powerups/weapons")` merges
/// config/powerups/weapons.json and every JSON file below config/powerups/weapons/ (see ConfigDocument).
///
/// It is read once and lasts as long as the assets, so keep the reference. Throws DataError, or ContentError when
/// there is no such file.
template <typename T>
const T& LoadConfig(Assets& assets, std::string_view name) {
    return assets.Shared<ConfigLibrary>().Get<T>(std::string(name));
}

/// Binds tuning under its record and the interfaces that the record implements, and tells the content check of it:
///
///     BindConfig<BombConfig>(container, "run/bomb");
///     const BombConfig& _config = Inject();
///
/// It is read when it is first injected. The whole process shares it, so inject it as const.
template <class T, class... Interfaces>
void BindConfig(Container& container, std::string name) {
    ConfigLibrary& library = container.Resolve<Assets>().Shared<ConfigLibrary>();
    library.Declare<T>(name);
    container.BindToMethod<const T, Interfaces...>(
        [&library, name](Container&) -> const T& { return library.Get<T>(name); });
}

} // namespace brackwold
