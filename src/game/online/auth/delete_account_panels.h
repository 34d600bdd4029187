/*
 * Declares the views and presenters of two panels that take a player through deleting the account.
 * The first gathers a reason and free text, and passes both through
 * IDeleteAccountConfirmPanelPresenter::Open to the second, which keeps them as fields for the
 * request. The first presenter knows the second by that interface alone, so it needs neither the
 * confirmation's view nor the backend services.
 */
#pragma once

#include "backend/protocol/account_requests.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <string>
#include <vector>

namespace brackwold {

class IAuthenticationService;
class IBackendService;
class IGenericMessageService;
class IRemoteConfigService;
class Label;
class TextField;
struct AppConfig;
struct DeviceFacts;
// Declared without the default argument that the definition gives it, so this header has to spell
// out BackendResult<EmptyResponse>. A declaration may return an incomplete type; code that awaits
// the result needs the full one.
template <typename T>
struct BackendResult;
struct EmptyResponse;

namespace DeleteAccountReasonExtensions {
/// The English label of a reason, for reports.
std::string GetString(DeleteAccountReason reason);
} // namespace DeleteAccountReasonExtensions

// Ties one toggle to the reason it stands for, so the reason comes from the component and not from
// its place in ReasonToggles.
class DeleteAccountReasonToggleView final : public Component {
public:
    ReactiveToggle* Toggle = nullptr;
    Label* Text = nullptr;
    DeleteAccountReason Reason = DeleteAccountReason::Other;

    COMPONENT(DeleteAccountReasonToggleView, Toggle, Text, Reason);
};

class DeleteAccountReasonPanelView final : public PanelView {
public:
    TextField* AdditionalInfo = nullptr;
    ReactiveButton* DeleteButton = nullptr;
    std::vector<DeleteAccountReasonToggleView*> ReasonToggles;

    COMPONENT(DeleteAccountReasonPanelView, AdditionalInfo, DeleteButton, ReasonToggles);
};

class DeleteAccountConfirmPanelView final : public PanelView {
public:
    Label* Description = nullptr;
    TextField* InputField = nullptr;
    ReactiveButton* DeleteButton = nullptr;

    COMPONENT(DeleteAccountConfirmPanelView, Description, InputField, DeleteButton);
};

class IDeleteAccountConfirmPanelPresenter {
public:
    virtual ~IDeleteAccountConfirmPanelPresenter() = default;

    virtual void Open(DeleteAccountReason reason, std::string additionalInfo) = 0;
};

/// Asks why the player leaves, then hands over to the confirmation.
class DeleteAccountReasonPanelPresenter final : public PanelPresenter<DeleteAccountReasonPanelView> {
private:
    void InitializeView() override;
    void OnDeleteClicked();

    IGenericMessageService& _messages = Inject();
    IDeleteAccountConfirmPanelPresenter& _confirmation = Inject();
};

/// Asks the player to type the word, sends the request, and signs out once the backend has queued the account.
class DeleteAccountConfirmPanelPresenter final : public PanelPresenter<DeleteAccountConfirmPanelView>,
                                                 public IDeleteAccountConfirmPanelPresenter {
public:
    using PanelPresenterBase::Open;
    // Declaring this overload would hide the Open of the base class, which the using declaration
    // above keeps callable on this type.
    void Open(DeleteAccountReason reason, std::string additionalInfo) override;

private:
    void InitializeView() override;
    Task<> OnDeleteClicked();
    // Both arguments come by value: a coroutine keeps such parameters in its own frame, so a later
    // Open that changes the fields could not alter a report under way.
    Task<BackendResult<EmptyResponse>> ReportToBackend(DeleteAccountReason reason, std::string additionalInfo);

    IAuthenticationService& _authentication = Inject();
    const AppConfig& _app = Inject();
    const DeviceFacts& _device = Inject();
    IGenericMessageService& _messages = Inject();
    IBackendService& _backend = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    DeleteAccountReason _reason = DeleteAccountReason::Other;
    std::string _additionalInfo;
};

} // namespace brackwold
