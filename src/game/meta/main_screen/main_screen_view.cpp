/*
 * Looks up feature buttons among the node's children and switches the background between the two
 * modes.
 */
#include "game/meta/main_screen/main_screen_view.h"

#include "engine/scene/node.h"

namespace brackwold {

MainScreenButton& MainScreenView::FeatureButton(MainScreenButtonId id) const {
    // Searched anew on each call, and the first match wins if two buttons share an id.
    for (MainScreenButton* button : GetNode().GetAllInChildren<MainScreenButton>()) {
        if (button->Feature() == id)
            return *button;
    }
    throw std::out_of_range(fmt::format("The main screen has no button for {}", id));
}

void MainScreenView::SetHardMode(bool isHard) {
    _normalBg->SetActive(!isHard);
    _hardBg->SetActive(isHard);
}

} // namespace brackwold
