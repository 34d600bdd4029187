/*
 * Connects three panels to what opens them and to what their buttons do. The new-version panel is
 * opened from elsewhere and sets itself up before each opening, while the other two decide in
 * `Initialize`, one by following the inbox and one by reading a stored flag.
 */
#include "game/app/update/version_panel_presenters.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/device/device_services.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/app/support/i_email_utility.h"
#include "game/app/update/i_update_service.h"
#include "game/localisation/script_localization.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/ui/format/colors.h"

namespace brackwold {

class StorePagePanelView;

// The store page has a panel of its own, which says so when no store sells this build, as the settings' rating does.
void NewVersionAvailablePanelPresenter::InitializeView() {
    View()
        .UpdateButton->OnClicked()
        .Subscribe([this] { Panels().OpenAndReturn<StorePagePanelView>(); })
        .AddTo(Lifetime());
}

// The priority is read at each opening, since it can change after the panel was made. Both close
// settings are therefore written in either case, so that nothing is left over from an earlier
// opening.
void NewVersionAvailablePanelPresenter::OnBeforeOpen() {
    const bool canWait = _updates.UpdatePriority() == UpdatePriorityType::Flexible;
    const std::string text = canWait ? ScriptLocalization::plase_update() : ScriptLocalization::update_required();
    View().UpdateText->SetText(FormatText(text, Colorize(_config.ProductName, Colors::HighLightCloudSave)));
    View().SetCloseButtonVisible(canWait);
    View().SetUseDefaultCloseBehaviour(canWait);
}

void GameBlockerPanelPresenter::Initialize() {
    // Only a difference from the panel's present state passes: a repeated true does not open it
    // again, and a false while it is closed does nothing.
    _inbox.IsGameBlockingActive()
        .Filter([this](bool isBlocked) { return isBlocked != IsOpen(); })
        .Subscribe([this](bool isBlocked) { isBlocked ? Open() : Close(); })
        .AddTo(Lifetime());
}

void GameBlockerPanelPresenter::InitializeView() {
    View().SupportButton->OnClicked().Subscribe([this] { _email.SendGameDisabledEmail(); }).AddTo(Lifetime());
}

void UpdatePanelPresenter::Initialize() {
    if (_flags.UpdateNotification()) {
        Open();
        // Cleared once the panel has been opened, so the next `Initialize` finds no request.
        _flags.SetUpdateNotification(false);
    }
}

void UpdatePanelPresenter::InitializeView() {
    View().CommunityButton->OnClicked().Subscribe([this] { _links.Open(_config.CommunityServer); }).AddTo(Lifetime());
}

} // namespace brackwold
