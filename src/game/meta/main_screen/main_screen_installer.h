/*
 * Declares the call that binds the main screen into a container.
 */
#pragma once

namespace brackwold {

class Container;

void InstallMainScreen(Container& container);

} // namespace brackwold
