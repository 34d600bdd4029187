#pragma once

namespace brackwold {

class Container;

/// Judgement: knockbacks charge a series of holy shock waves.
void InstallPaladinUltimate(Container& container);

} // namespace brackwold
