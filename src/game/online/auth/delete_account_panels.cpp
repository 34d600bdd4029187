/*
 * Takes a player from a reason for leaving to a deletion request at the backend, in two panels.
 * The first reads the chosen reason and the free text and hands both to the second, which keeps
 * them until the player has typed the confirming word. The request then goes out, and the local
 * logout follows only when the backend reports success. A wrong word or a failed request shows a
 * message and leaves the second panel open for another try.
 */
#include "game/online/auth/delete_account_panels.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "engine/canvas/text_field.h"
#include "engine/device/device_services.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <stdexcept>

namespace brackwold {

// The texts are fixed English, not localised. A new reason needs its own case here, as a value
// without one ends in the throw.
std::string DeleteAccountReasonExtensions::GetString(DeleteAccountReason reason) {
    switch (reason) {
    case DeleteAccountReason::GameTooHard: return "Game is too hard";
    case DeleteAccountReason::GameIsBoring: return "Game is boring";
    case DeleteAccountReason::TooManyAdsExpensive: return "Too many ads, game is expensive";
    case DeleteAccountReason::Other: return "Other";
    }
    throw std::out_of_range("reason");
}

void DeleteAccountReasonPanelPresenter::InitializeView() {
    View().DeleteButton->OnButtonClicked().Subscribe([this] { OnDeleteClicked(); }).AddTo(Lifetime());
}

void DeleteAccountReasonPanelPresenter::OnDeleteClicked() {
    // The first toggle that is on wins, in list order, and the return keeps the message below for
    // the case where none is on; the panel then stays open.
    for (const DeleteAccountReasonToggleView* toggle : View().ReasonToggles) {
        if (toggle->Toggle->IsOn()) {
            _confirmation.Open(toggle->Reason, View().AdditionalInfo->Text());
            Close();
            return;
        }
    }
    _messages.ShowMessage(ScriptLocalization::message_type_system_name(), ScriptLocalization::select_a_reason());
}

// Sets the panel up afresh before the base class opens it, so a word typed on an earlier visit
// does not count as confirmation.
void DeleteAccountConfirmPanelPresenter::Open(DeleteAccountReason reason, std::string additionalInfo) {
    _reason = reason;
    _additionalInfo = std::move(additionalInfo);
    View().Description->SetText(
        FormatText(ScriptLocalization::delete_account_type(), ScriptLocalization::delete_capital_word()));
    View().InputField->SetText("");
    PanelPresenterBase::Open();
}

void DeleteAccountConfirmPanelPresenter::InitializeView() {
    View().DeleteButton->OnButtonClicked().Subscribe([this] { OnDeleteClicked().Forget(); }).AddTo(Lifetime());
}

Task<> DeleteAccountConfirmPanelPresenter::OnDeleteClicked() {
    ReactiveButton& button = *View().DeleteButton;
    // Shown before the check, so that each of the three outcomes below ends at the one line that
    // hides it again.
    button.SetLoadingVisible(true);
    // Exactly the word, in any letter case: a space around it is a different text.
    if (!EqualsIgnoreCase(View().InputField->Text(), ScriptLocalization::delete_capital_word())) {
        _messages.ShowMessage(ScriptLocalization::message_type_system_name(),
                              ScriptLocalization::delete_account_type_incorrect());
    } else if (const auto result = co_await ReportToBackend(_reason, _additionalInfo); !result.Success()) {
        _messages.ShowMessage(ScriptLocalization::message_type_system_name(), ScriptLocalization::error_try_again());
    } else {
        // Comes after the backend has accepted: on a failure the player stays signed in and can
        // press the button again.
        _authentication.Logout();
        // The number serves twice: it selects the counted form of the message and is then printed
        // in it, highlighted.
        const int days = _remoteConfig.DaysUntilAccountTermination();
        _messages.ShowMessage(ScriptLocalization::message_type_system_name(),
                              FormatText(TranslateCounted(ScriptTerms::delete_account_confirmation_message, days),
                                         Colorize(Formatter::Amount(days), Colors::HighLightCloudSave)));
        co_await CloseAsync();
    }
    button.SetLoadingVisible(false);
}

// Takes the text by value, so moving it into the request leaves the panel's own copy whole for a
// second attempt.
Task<BackendResult<EmptyResponse>> DeleteAccountConfirmPanelPresenter::ReportToBackend(DeleteAccountReason reason,
                                                                                       std::string additionalInfo) {
    // Designated initializers must follow the order in which the struct declares its fields.
    DeleteAccountRequest request{
        .DeleteAccountReason = reason,
        .AdditionalInfo = std::move(additionalInfo),
        .AppVersion = _app.AppVersion.ToString(),
        .DeviceModel = _device.Model,
        .OperatingSystem = _device.OperatingSystem,
        .BundleVersion = _app.BundleVersion,
    };
    return _backend.RequestAccountDeletion(std::move(request), Lifetime().Token());
}

} // namespace brackwold
