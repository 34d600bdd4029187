#include "game/app/startup/gdpr_panel_view.h"

#include "base/tasks/waits.h"
#include "engine/canvas/button.h"
#include "engine/device/device_services.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/app/platform/preferences_manager.h"
#include "game/ui/pages/web_page_panel_view.h"

namespace brackwold {

Task<> GdprPanelView::Initialize() {
    if (!_preferences.GdprAccepted()) {
        SetActive(true);
        _moreInfoButton->OnClicked().Subscribe([this] { ShowPolicy(); }).AddTo(Lifetime());
        _closeButton->OnClicked().Subscribe([this] { _policyPage->SetActive(false); }).AddTo(Lifetime());
        co_await FirstValue(_acceptButton->OnClicked());
        _preferences.SetGdprAccepted(true);
        _preferences.Save();
    }
    SetActive(false);
}

// The panels of the game do not exist yet, so the page that ships with the game has a place of its own here.
void GdprPanelView::ShowPolicy() {
    if (TryOpenInBrowser(_links, _config.PrivacyPolicyUrl))
        return;
    _policyText->SetTerm(_config.PrivacyPolicyUrl);
    _policyPage->SetActive(true);
}

} // namespace brackwold
