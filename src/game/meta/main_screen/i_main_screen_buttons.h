#pragma once

#include "base/inject/type_id.h"
#include "base/reactive/reactive_property.h"
#include "game/meta/main_screen/main_screen_button.h"
#include "game/meta/tutorial/i_tutorial_model.h"

namespace brackwold {

/// How a feature appears on the main screen. Every field may be left out.
struct MainScreenFeature {
    /// Until the normal chapters have come this far, the button is grey, has no badge, and a tap names the chapter.
    int UnlockChapter = 0;

    /// While true, the feature is open whatever the chapter.
    Observable<bool> UnlockedEarly{};
    /// A badge with an exclamation mark.
    Observable<bool> Notification{};
    /// A badge with a number, while that is above 0.
    Observable<int> NotificationCount{};
    /// While one of these is active, the screen is masked but for this button, and a hint points at it.
    std::vector<TutorialStepId> TutorialSteps{};
};

/// A button stays hidden until its feature adds it, from the Initialize of a presenter in the main screen's scope:
///
///     _buttons.Add<QuestsPanelView>(MainScreenButtonId::Quests, {.NotificationCount = _model.ClaimableQuestsCount()});
class IMainScreenButtons {
public:
    virtual ~IMainScreenButtons() = default;

    template <class View>
    MainScreenButton& Add(MainScreenButtonId id, const MainScreenFeature& feature = {}) {
        return Add(id, TypeIdOf<View>, feature);
    }
    virtual MainScreenButton& Add(MainScreenButtonId id, TypeId panel, const MainScreenFeature& feature) = 0;
    /// For a button that does more than open a panel.
    virtual MainScreenButton& Add(MainScreenButtonId id, std::function<void()> open,
                                  const MainScreenFeature& feature) = 0;
};

} // namespace brackwold
