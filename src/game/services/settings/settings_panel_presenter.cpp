/*
 * Fills the settings panel and hands its input on to the services behind it. InitializeView makes
 * the child presenters and subscribes the controls, while OnBeforeOpen refreshes what may differ
 * from one opening to the next, such as the visibility of buttons and the user id. No setting is
 * stored here: sliders and toggles start from a service's value and write back to it through
 * subscriptions tied to the presenter's lifetime. OnBeforeOpen uses the community presenter that
 * InitializeView makes, so the view must be initialised first.
 */
#include "game/services/settings/settings_panel_presenter.h"

#include "base/inject/container.h"
#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/text/rich_text.h"
#include "game/app/app_config.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/support/i_email_utility.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/online/auth/i_authentication_presenter_factory.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/user/i_user_info_service.h"
#include "game/services/notifications/notification_settings_panel.h"
#include "game/services/performance/i_performance_service.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

class DebugSavegamePanelView;
class LanguageSelectionPanelView;
class StorePagePanelView;
class SupportPagePanelView;

void SettingsPanelPresenter::Initialize() {
    // The main screen's buttons are an optional dependency: where none are bound the pointer is
    // null, and the panel gets no button there.
    if (_mainScreenButtons)
        _mainScreenButtons->Add<SettingsPanelView>(MainScreenButtonId::Settings);
}

void SettingsPanelPresenter::InitializeView() {
    SettingsPanelView& view = View();
    _joinCommunity = &_container.CreateIn<JoinCommunityPresenter>(Lifetime(), *view.JoinCommunity);
    _authentication.Create(*view.Authentication, Lifetime());
    SetupVolume(*view.MusicSlider, *view.MusicButton, _audio.MusicVolume(), &IAudioService::SetMusicVolume);
    SetupVolume(*view.SoundSlider, *view.SfxButton, _audio.SfxVolume(), &IAudioService::SetSfxVolume);
    SetupToggles();

    const auto onClick = [this](ReactiveButton* button, std::function<void()> action) {
        button->OnButtonClicked().Subscribe(std::move(action)).AddTo(Lifetime());
    };
    onClick(view.LanguageButton, [this] { Panels().OpenAndReturn<LanguageSelectionPanelView>(); });
    onClick(view.NotificationsButton, [this] { Panels().OpenAndReturn<NotificationSettingsPanelView>(); });
    onClick(view.RateUsButton, [this] { Panels().OpenAndReturn<StorePagePanelView>(); });
    onClick(view.SupportButton, [this] { OpenSupport(); });
    onClick(view.UserInfoButton, [this] { Copy(DescribeUser()); });
    onClick(view.CopyWebstoreId, [this] { Copy(_userInfo.GetBackendUserId()); });
    onClick(view.RestorePurchasesButton, [this] { _purchases.RestoreTransactions(); });
#if BRACKWOLD_DEBUG
    // A release has no debug savegame panel at all.
    view.DebugSavegameButton->SetActive(true);
    onClick(view.DebugSavegameButton, [this] { Panels().OpenAndReturn<DebugSavegamePanelView>(); });
#endif
}

void SettingsPanelPresenter::OnBeforeOpen() {
    View().CopyWebstoreId->SetVisible(_remoteConfig.IsCopyWebStoreBtnVisible());
    View().RestorePurchasesButton->SetVisible(_purchases.CanRestoreTransactions());
    // The user id is escaped so that markup characters in it show as plain text instead of
    // formatting the label.
    View().UserId->SetText(_app.GetVersion() + " " + EscapeRichText(_userInfo.GetUserId()));
    _joinCommunity->Update();
}

// Music and sound share this code, with the service's setter passed as a member pointer. The mute
// button never touches the service itself: it moves the slider, and the slider's subscription then
// sets both the volume and the button's theme.
void SettingsPanelPresenter::SetupVolume(ReactiveSlider& slider, ReactiveButton& muteButton, float volume,
                                         void (IAudioService::*setVolume)(float)) {
    slider.SetValueWithoutNotify(volume);
    // StartWith runs the handler once on subscribing, which gives the mute button its first theme.
    // The slider was set silently before, so this is the only initial call.
    slider.OnValueChanged()
        .StartWith(volume)
        .Subscribe([this, &muteButton, setVolume](float value) {
            (_audio.*setVolume)(value);
            muteButton.SetTheme(value > 0 ? ButtonTheme::Blue : ButtonTheme::Gray);
        })
        .AddTo(Lifetime());
    // The level before muting is not remembered: a slider at 0.4 goes to 0 on the first click and
    // to 1 on the second.
    muteButton.OnButtonClicked()
        .Subscribe([&slider] { slider.SetValue(slider.Value() > 0 ? 0 : 1); })
        .AddTo(Lifetime());
}

void SettingsPanelPresenter::SetupToggles() {
    ReactiveToggle& performance = *View().PerformanceToggle;
    // Showing the stored value without notifying keeps the setup from counting as a change by the
    // player.
    performance.SetIsOnWithoutNotify(_performance.PerformanceModeEnabled());
    performance.OnValueChanged()
        .Subscribe([this](bool isOn) { _performance.SetPerformanceModeEnabled(isOn); })
        .AddTo(Lifetime());

    // On a device that cannot vibrate the whole option is hidden, not just its toggle.
    View().VibrationOption->SetActive(_vibrator.CanVibrate());
    ReactiveToggle& vibration = *View().VibrationToggle;
    vibration.SetIsOnWithoutNotify(_vibration.VibrationEnabled());
    vibration.OnValueChanged().Subscribe([this](bool isOn) { _vibration.SetVibrationEnabled(isOn); }).AddTo(Lifetime());
}

void SettingsPanelPresenter::OpenSupport() {
    // The remote config is read on each click, so a changed value takes effect without making the
    // view again.
    if (_remoteConfig.EnableFaqSupportPanel())
        Panels().OpenAndReturn<SupportPagePanelView>();
    else
        _email.SendSupportEmail();
}

std::string SettingsPanelPresenter::DescribeUser() const {
    return fmt::format("AppName: {}\nVersion: {}\nId: {}\nDevice: {}\nOS: {}\n", _app.ProductName, _app.GetVersion(),
                       _userInfo.GetUserId(), _device.Model, _device.OperatingSystem);
}

void SettingsPanelPresenter::Copy(const std::string& text) {
    _clipboard.SetText(text);
    _toaster.Show(ScriptLocalization::copied());
}

} // namespace brackwold
