#pragma once

#include "base/inject/container.h"

namespace brackwold {

/// A cheat container is made when its scope starts, whether anyone asks for it or not, so that its category shows.
/// This folder is compiled into debug builds only, which is the build check.
template <typename T, typename... Interfaces>
void BindCheatContainer(Container& container) {
    container.BindInterfacesAsSingleTo<T, Interfaces...>().NonLazy();
}

} // namespace brackwold
