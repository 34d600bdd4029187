/*
 * Registers pictures of three panels, each opened directly by its view type with no script to set
 * the scene, and a gallery section that adds the loading screen as a template.
 */
#include "playtest/core/gallery.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class GameBlockerPanelView;
class NewVersionAvailablePanelView;
class UpdatePanelView;

namespace {

const Registered<PanelPicture> GameBlocker({"game_blocker", OpenPanel<GameBlockerPanelView>});
const Registered<PanelPicture> NewVersion({"new_version", OpenPanel<NewVersionAvailablePanelView>});
const Registered<PanelPicture> Updated({"updated", OpenPanel<UpdatePanelView>});

const Registered<GallerySection>
    Loading({"loading", [](Gallery& gallery) { gallery.AddTemplate("screens/loading", "app/loading_screen"); }});

} // namespace

} // namespace brackwold
