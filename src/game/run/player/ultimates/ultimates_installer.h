#pragma once

namespace brackwold {

class Container;

/// Every hero's ultimate, and the evolved look. It belongs to the gameplay scope, after the weapons.
void InstallUltimates(Container& container);

} // namespace brackwold
