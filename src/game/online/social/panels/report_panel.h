#pragma once

#include "backend/protocol/account_requests.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <string>
#include <vector>

namespace brackwold {

class IBackendService;
class IEmailUtility;
class IGenericMessageService;
class IPlayerProfileTrigger;
class IUserInfoService;
class Label;
struct AppConfig;
struct DeviceFacts;

class PlayerReportReasonToggleView final : public Component {
public:
    ReactiveToggle* Toggle = nullptr;
    Label* Text = nullptr;
    brackwold::ReportReason ReportReason = brackwold::ReportReason::OffensiveName;

    COMPONENT(PlayerReportReasonToggleView, Toggle, Text, ReportReason);
};

class PlayerReportPanelView final : public PanelView {
public:
    Label* Name = nullptr;
    ReactiveButton* ReportBtn = nullptr;
    std::vector<PlayerReportReasonToggleView*> ReasonToggles;

    COMPONENT(PlayerReportPanelView, Name, ReportBtn, ReasonToggles);
};

/// Reports the player of a profile with one of five reasons. The backend always hears of it; chat, a guild's name and
/// other reasons also open a mail to support, the rest are thanked for.
class PlayerReportPanelPresenter final : public PanelPresenter<PlayerReportPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void Report();
    void SendEmail(const std::string& reasonText);

    IPlayerProfileTrigger& _trigger = Inject();
    IBackendService& _backend = Inject();
    IGenericMessageService& _messages = Inject();
    IUserInfoService& _userInfo = Inject();
    IEmailUtility& _email = Inject();
    const AppConfig& _app = Inject();
    const DeviceFacts& _device = Inject();
    std::string _backendUserId;
};

} // namespace brackwold
