#pragma once

namespace brackwold {

class Container;

/// The jewel panels of the main screen: the jewels panel, the jeweler, the bulk merge and the info panel.
void InstallJewelsUI(Container& container);

} // namespace brackwold
