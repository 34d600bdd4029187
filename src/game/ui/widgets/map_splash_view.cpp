/*
 * Switches the two groups of the cover and, after each switch, works out anew whether the cover
 * itself shows.
 */
#include "game/ui/widgets/map_splash_view.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace brackwold {

void MapSplashView::SetLoadingVisible(bool visible) {
    _loadingGroup->SetActive(visible);
    Refresh();
}

void MapSplashView::SetNoEventsVisible(bool visible) {
    _noEventsGroup->SetActive(visible);
    Refresh();
}

void MapSplashView::SetNoEventsText(const std::string& text) {
    _noEventsText->SetText(text);
}

void MapSplashView::Refresh() {
    // Reads each group's own flag. Counting the parent in, a hidden cover would find both groups
    // inactive and never show again.
    SetActive(_noEventsGroup->IsActiveSelf() || _loadingGroup->IsActiveSelf());
}

} // namespace brackwold
