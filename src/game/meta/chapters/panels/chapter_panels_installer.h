#pragma once

namespace brackwold {

class Container;

/// The main screen's overviews of a chapter and of the areas.
void InstallChapterPanels(Container& container);

} // namespace brackwold
