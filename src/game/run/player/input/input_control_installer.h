#pragma once

namespace brackwold {

class Container;

/// The gameplay scope: the joystick and the arrow keys.
void InstallInputControl(Container& container);

} // namespace brackwold
