/*
 * Registers the settings panel and the language selection as pictures; both open by view type
 * alone, without any preparation.
 */
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class LanguageSelectionPanelView;
class SettingsPanelView;

namespace {

const Registered<PanelPicture> Settings({"settings", OpenPanel<SettingsPanelView>});
const Registered<PanelPicture> Language({"settings_language", OpenPanel<LanguageSelectionPanelView>});

} // namespace

} // namespace brackwold
