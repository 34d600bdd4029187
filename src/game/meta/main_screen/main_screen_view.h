/*
 * Gives presenters one place to reach the counters, chapter card, mode toggle and event carousel,
 * while the backgrounds change only together, through SetHardMode.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/meta/main_screen/main_screen_button.h"

namespace brackwold {

class HudResourcesView;
class MainScreenChapterView;
class MainScreenEventCarouselView;
class ReactiveToggle;

/// The hub between runs.
class MainScreenView final : public Component {
public:
    HudResourcesView* Resources = nullptr;
    MainScreenChapterView* ChapterCard = nullptr;
    ReactiveToggle* DifficultToggle = nullptr;
    MainScreenEventCarouselView* EventCarouselView = nullptr;

    /// Throws when the template has no such button.
    MainScreenButton& FeatureButton(MainScreenButtonId id) const;
    void SetHardMode(bool isHard);

private:
    Node* _normalBg = nullptr;
    Node* _hardBg = nullptr;

    // Nothing else in the class assigns these pointers, so a part added as a field belongs in this
    // list too.
    COMPONENT(MainScreenView, Resources, ChapterCard, DifficultToggle, EventCarouselView, _normalBg, _hardBg);
};

} // namespace brackwold
