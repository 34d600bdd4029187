/*
 * Declares the function that adds the flags bindings to a container.
 */
#pragma once

namespace brackwold {

// A forward declaration is enough for a reference parameter.
class Container;

void InstallFlags(Container& container);

} // namespace brackwold
