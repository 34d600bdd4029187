#pragma once

#include "engine/scene/component.h"

#include <string>

namespace brackwold {

class Label;

/// The cover of a map panel: `<ui.map_splash title="term">what the panel adds</ui.map_splash>`. A spinner while the
/// map loads, or the title and a line when there is no event to show; it hides itself while it shows neither.
class MapSplashView final : public Component {
public:
    void SetLoadingVisible(bool visible);
    void SetNoEventsVisible(bool visible);
    void SetNoEventsText(const std::string& text);

private:
    void Refresh();

    Node* _noEventsGroup = nullptr;
    Label* _noEventsText = nullptr;
    Node* _loadingGroup = nullptr;

    COMPONENT(MapSplashView, _noEventsGroup, _noEventsText, _loadingGroup);
};

} // namespace brackwold
