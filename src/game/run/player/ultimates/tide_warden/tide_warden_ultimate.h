#pragma once

namespace brackwold {

class Container;

/// The tsunami: kills charge a whirlpool round the hero that slows and batters all inside.
void InstallTideWardenUltimate(Container& container);

} // namespace brackwold
