#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class RateUsPanelView;

namespace {

/// The settings' notification switches, and the game's own request over them in both of its wordings: before the
/// device was asked, and once it may no longer ask, when only its settings page can allow them.
void AddPictures(Gallery& gallery) {
    constexpr std::string_view OpenSwitches =
        " \n until settingsButton \n tap settingsButton \n tap notificationsButton";
    gallery.AddScript("panels/notification_settings",
                      std::string("permission Allowed") + std::string(OpenSwitches) + " \n wait 1");
    gallery.AddScript("panels/notification_request", std::string("permission NotRequested") +
                                                         std::string(OpenSwitches) + " \n until allowButton \n wait 1");
    gallery.AddScript("panels/notification_request_settings_page", std::string("permission DeniedForever") +
                                                                       std::string(OpenSwitches) +
                                                                       " \n until allowButton \n wait 1");
}

const Registered<GallerySection> Services({"services", AddPictures});
const Registered<PanelPicture> RateUs({"rate_us", OpenPanel<RateUsPanelView>});

} // namespace

} // namespace brackwold
