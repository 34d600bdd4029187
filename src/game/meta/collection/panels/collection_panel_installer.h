#pragma once

namespace brackwold {

class Container;

/// For the main screen: the armory and bestiary, their detail panels and the weapon smith's.
void InstallCollectionPanel(Container& container);

} // namespace brackwold
