/*
 * Holds pointers to the controls of the settings panel and has no behaviour of its own;
 * SettingsPanelPresenter fills and subscribes them. All pointers start null and must be set before
 * the presenter initialises the view.
 */
#pragma once

#include "engine/text/label.h"
#include "game/services/settings/join_community.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_slider.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class AuthenticationView;

class SettingsPanelView final : public PanelView {
public:
    ReactiveButton* MusicButton = nullptr;
    ReactiveSlider* MusicSlider = nullptr;
    ReactiveButton* SfxButton = nullptr;
    ReactiveSlider* SoundSlider = nullptr;
    ReactiveToggle* PerformanceToggle = nullptr;
    // The node around the vibration setting, which is switched off as a whole when the device
    // cannot vibrate.
    Node* VibrationOption = nullptr;
    ReactiveToggle* VibrationToggle = nullptr;
    ReactiveButton* LanguageButton = nullptr;
    ReactiveButton* NotificationsButton = nullptr;
    ReactiveButton* RateUsButton = nullptr;
    ReactiveButton* SupportButton = nullptr;
    JoinCommunityView* JoinCommunity = nullptr;
    Label* UserId = nullptr;
    ReactiveButton* UserInfoButton = nullptr;
    // Copies the backend user id, which is fetched separately from the id shown in UserId. The
    // remote config decides whether the button is visible.
    ReactiveButton* CopyWebstoreId = nullptr;
    ReactiveButton* RestorePurchasesButton = nullptr;
    AuthenticationView* Authentication = nullptr;
    /// Opens the debug savegame panel; shown in debug builds only.
    ReactiveButton* DebugSavegameButton = nullptr;

    COMPONENT(SettingsPanelView, MusicButton, MusicSlider, SfxButton, SoundSlider, PerformanceToggle, VibrationOption,
              VibrationToggle, LanguageButton, NotificationsButton, RateUsButton, SupportButton, JoinCommunity, UserId,
              UserInfoButton, CopyWebstoreId, RestorePurchasesButton, Authentication, DebugSavegameButton);
};

} // namespace brackwold
