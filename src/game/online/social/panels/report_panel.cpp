/*
 * Opens when a report is requested from a profile, and sends the chosen reason to the backend. The
 * trigger subscription stores the reported player's id before opening, and the button handler
 * later uses that id for both the request and the mail. Depending on the reason, the player then
 * gets a mail draft or a thank-you message, and the panel closes.
 */
#include "game/online/social/panels/report_panel.h"

#include "engine/device/device_services.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/app/app_config.h"
#include "game/app/support/i_email_utility.h"
#include "game/localisation/script_localization.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/user/i_user_info_service.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

void PlayerReportPanelPresenter::Initialize() {
    _trigger.OnReportPlayer()
        .Subscribe([this](const std::pair<std::string, PlayerProfileResponse>& report) {
            const auto& social = report.second.SocialData;
            // A profile without social data, or without a name in it, gives an empty label. The
            // name is another player's text, so its markup is escaped.
            View().Name->SetText(EscapeRichText(social ? social->Name.value_or("") : ""));
            _backendUserId = report.first;
            Open();
        })
        .AddTo(Lifetime());
}

void PlayerReportPanelPresenter::InitializeView() {
    View().ReportBtn->OnButtonClicked().Subscribe([this] { Report(); }).AddTo(Lifetime());
}

void PlayerReportPanelPresenter::Report() {
    const auto& toggles = View().ReasonToggles;
    // Takes the first toggle that is on, in list order. With none on, nothing is sent and the
    // panel stays open.
    const auto chosen = std::ranges::find_if(toggles, [](const auto* toggle) { return toggle->Toggle->IsOn(); });
    if (chosen == toggles.end())
        return;
    const ReportReason reason = (*chosen)->ReportReason;
    // The answer is not awaited, so the steps below run whatever the backend replies.
    _backend.ReportSuspectedBehaviour({_backendUserId, std::nullopt, reason, std::nullopt}, Lifetime().Token())
        .Forget();
    // Depends on the numeric order of ReportReason: values 0 and 1 get the message, 2 and up the
    // mail. Reordering the enum would change which reasons open a mail.
    if (static_cast<unsigned>(reason) > 1)
        SendEmail((*chosen)->Text->ShownText());
    else
        _messages.ShowMessage(ScriptLocalization::message_type_system_name(),
                              ScriptLocalization::thanks_for_reporting());
    Close();
}

void PlayerReportPanelPresenter::SendEmail(const std::string& reasonText) {
    // The subject carries the reported player's id, while the body carries the id of the player
    // who reports.
    const std::string subject = _app.ProductName + " Report Player #" + _backendUserId;
    const std::string body = "Report Reason: " + reasonText + "\n\n\nReporting #" + _userInfo.GetUserId() + "\nv" +
                             _app.AppVersion.ToString() + "\n" + _device.Model + "\n" + _device.OperatingSystem;
    _email.SendEmail(_app.SupportEmail, subject, body);
}

} // namespace brackwold
