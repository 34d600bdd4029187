#pragma once

namespace brackwold {

class Container;

/// The long winter: freezes charge a ring of cold in which enemies slow, freeze, and burst if they die frozen.
void InstallFrostQueenUltimate(Container& container);

} // namespace brackwold
