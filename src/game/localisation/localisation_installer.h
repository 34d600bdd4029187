/*
 * Declares the function that adds the translation bindings to a container.
 */
#pragma once

namespace brackwold {

class Container;

void InstallLocalisation(Container& container);

} // namespace brackwold
