#include "game/app/startup/gdpr_panel_view.h"

#include "base/tasks/waits.h"
#include "engine/canvas/button.h"
#include "engine/device/device_services.h"
#include "game/app/app_config.h"
#include "game/app/platform/preferences_manager.h"

namespace brackwold {

Task<> GdprPanelView::Initialize() {
    if (!_preferences.GdprAccepted()) {
        SetActive(true);
        _moreInfoButton->OnClicked().Subscribe([this] { _links.Open(_config.PrivacyPolicyUrl); }).AddTo(Lifetime());
        co_await FirstValue(_acceptButton->OnClicked());
        _preferences.SetGdprAccepted(true);
        _preferences.Save();
    }
    SetActive(false);
}

} // namespace brackwold
