/*
 * Declares the presenter that joins the settings view to the audio, performance, vibration,
 * purchase and support services. Its dependencies are injected as the members are initialised, and
 * it keeps no copies of the settings.
 */
#pragma once

#include "game/online/auth/i_authentication_presenter_factory.h"
#include "game/services/settings/settings_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class Container;
class IAudioService;
class IClipboard;
class IEmailUtility;
class IMainScreenButtons;
class IIapService;
class IPerformanceService;
class IRemoteConfigService;
class IToasterMessageModel;
class IUserInfoService;
class IVibrationService;
class IVibrator;
struct DeviceFacts;

/// The settings of this device and the links to the game's services, on the main screen and in the pause menu.
class SettingsPanelPresenter final : public PanelPresenter<SettingsPanelView> {
public:
    // Only registers the main screen's button for this panel and leaves the view alone; work on
    // the controls belongs in InitializeView.
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void SetupVolume(ReactiveSlider& slider, ReactiveButton& muteButton, float volume,
                     void (IAudioService::*setVolume)(float));
    void SetupToggles();
    void OpenSupport();
    std::string DescribeUser() const;
    void Copy(const std::string& text);

    Container& _container = Inject();
    const AppConfig& _app = Inject();
    const DeviceFacts& _device = Inject();
    IAudioService& _audio = Inject();
    IAuthenticationPresenterFactory& _authentication = Inject();
    IClipboard& _clipboard = Inject();
    IEmailUtility& _email = Inject();
    // A pointer, unlike the injected references around it, because it may be absent; check it
    // before use.
    IMainScreenButtons* _mainScreenButtons = InjectOptional();
    IPerformanceService& _performance = Inject();
    IIapService& _purchases = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    IToasterMessageModel& _toaster = Inject();
    IUserInfoService& _userInfo = Inject();
    IVibrationService& _vibration = Inject();
    IVibrator& _vibrator = Inject();
    // Null until InitializeView creates it within the presenter's lifetime. OnBeforeOpen
    // dereferences it, so it must not run earlier.
    JoinCommunityPresenter* _joinCommunity = nullptr;
};

} // namespace brackwold
