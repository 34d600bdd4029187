#pragma once

namespace brackwold {

class Container;

/// The root scope: the tuning of power-ups and effects.
void InstallPowerUpConfigs(Container& container);

/// The gameplay scope: the weapons, the tomes and the pool of modifiers.
void InstallPowerUps(Container& container);

/// The gameplay scope: what switches rage on and off.
void InstallUniqueEffects(Container& container);

} // namespace brackwold
