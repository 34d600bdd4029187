/*
 * Turns each registered PanelPicture into a gallery screen under "panels/", and opens panels by
 * view type for the openers.
 */
#include "playtest/sheets/panel_picture.h"

#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

namespace {

constexpr float SettleSeconds = 1;

void AddPanels(Gallery& gallery) {
    for (const PanelPicture& picture : Registered<PanelPicture>::All()) {
        // The screen keeps a reference to the registry's entry, so the entry must outlive the
        // gallery's screens.
        gallery.AddScreen("panels/" + std::string(picture.Name), [&picture](Harness& game) {
            picture.Open(game);
            game.Wait(SettleSeconds);
        });
    }
}

const Registered<GallerySection> Panels({"panels", AddPanels});

} // namespace

void OpenPanel(Harness& game, TypeId viewType) {
    IPanelManagementService& panels = game.Resolve<IPanelManagementService>();
    panels.Open(viewType);
    // A panel that did not open fails the picture here, instead of leaving a picture of whatever
    // stood behind it.
    if (!panels.OpenPanels().ContainsKey(viewType))
        throw PlaytestFailure("No panel opened for " + viewType->Name());
}

} // namespace brackwold
