/*
 * Registers pictures of the settings, account deletion and cloud save panels in states that are
 * awkward to reach by play. Each opener brings the game into the state, opens the panel, and where
 * needed overwrites what the view shows. The sign-in states build on the `signed-in` script, while
 * the conflict is filled with fixed sample texts and needs no real cloud savegame.
 */
#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/authentication_view.h"
#include "game/online/auth/delete_account_panels.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud_save/cloud_save_conflict_panel.h"
#include "game/services/settings/settings_panel_view.h"
#include "game/ui/format/colors.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {
namespace {

void OpenConfirmation(Harness& game) {
    game.Resolve<IDeleteAccountConfirmPanelPresenter>().Open(DeleteAccountReason::GameIsBoring, "");
}

// Only the value is coloured; the translated term before it keeps the label's own colour.
std::string Highlighted(const std::string& term, const std::string& value) {
    return Translate(term) + " " + Colorize(value, Colors::HighLightCloudSave);
}

/// The sides as a conflict fills them: a long-played cloud savegame against a new one of this device.
void OpenConflict(Harness& game) {
    // The panel is opened before its texts are set, so that the samples are what remains on view.
    OpenPanel<CloudSaveConflictSelectionPanelView>(game);
    auto& view = game.Resolve<CloudSaveConflictSelectionPanelView>();
    view.Cloud->LastSavedText->SetText(Highlighted("total_playtime", "26h 30m"));
    view.Cloud->LevelText->SetText(Highlighted("highest_chapter", "7"));
    view.Local->LastSavedText->SetText(Highlighted("total_playtime", "0h 12m"));
    view.Local->LevelText->SetText(Highlighted("highest_chapter", "1"));
    view.Local->SetReleaseNoticeVisible(true);
}

void OpenSignedOut(Harness& game) {
    RunScript(game, "signed-in");
    // Signing in first and out again shows the panel as a player sees it after a logout, and the
    // logout comes before the panel opens.
    game.Resolve<IAuthenticationService>().Logout();
    OpenPanel<SettingsPanelView>(game);
}

/// This device is never offline; the block shows what a phone would.
void OpenOffline(Harness& game) {
    RunScript(game, "signed-in");
    OpenPanel<SettingsPanelView>(game);
    // Changes the view alone, after the panel has opened; the authentication service still counts
    // as signed in.
    game.Resolve<SettingsPanelView>().Authentication->SetViewState(AuthenticationStateType::NoInternet);
}

const Registered<PanelPicture> SignedOut({"settings_signed_out", OpenSignedOut});
const Registered<PanelPicture> Offline({"settings_offline", OpenOffline});
const Registered<PanelPicture> Reasons({"account_deletion_reason", OpenPanel<DeleteAccountReasonPanelView>});
const Registered<PanelPicture> Confirmation({"account_deletion_confirm", OpenConfirmation});
const Registered<PanelPicture> Conflict({"cloud_save_conflict", OpenConflict});

} // namespace
} // namespace brackwold
