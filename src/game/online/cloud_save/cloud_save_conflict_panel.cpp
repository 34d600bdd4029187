/*
 * Brings a pending cloud save conflict to a decision and hands it to the model, which does the
 * actual swap or upload. A conflict arrives through the model's reactive property. A debug build
 * fills both sides and opens the panel; another build compares the facts of the two savegames and
 * settles it at once. Either way the outcome is one of the model's two resolve calls, started
 * without waiting for it to finish.
 */
#include "game/online/cloud_save/cloud_save_conflict_panel.h"

#include "base/text/decoration.h"
#include "engine/text/label.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/online/cloud_save/i_cloud_save_model.h"
#include "game/online/cloud_save/savegame_facts.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/format/time_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

void CloudSavegameConflictSelectionView::SetReleaseNoticeVisible(bool visible) {
    ReleaseNotice->GetNode().SetActive(visible);
}

void CloudSaveConflictSelectionPanelPresenter::Initialize() {
    // After every scene, a conflict that is still pending comes up again.
    _scenes.OnSceneInitialized()
        .SwitchMap([this] { return _model.PendingConflict().IfNotNull(); })
        .Subscribe([this](const std::shared_ptr<CloudSaveConflictData>& conflict) { OnConflictDetected(conflict); })
        .AddTo(Lifetime());
}

void CloudSaveConflictSelectionPanelPresenter::OnConflictDetected(
    const std::shared_ptr<CloudSaveConflictData>& conflict) {
    if (_environment.IsDebugBuild())
        SetupAndOpen(*conflict);
    else
        AutoResolve(*conflict);
}

void CloudSaveConflictSelectionPanelPresenter::AutoResolve(const CloudSaveConflictData& conflict) {
    // The local facts are read now, so progress made since the conflict was found counts, while
    // the cloud's come from the copy that the conflict carries.
    const SavegameFacts local = SavegameFacts::Of(_savegames.Savegame());
    const SavegameFacts cloud = SavegameFacts::Of(*conflict.CloudSavegame);
    if (ShouldResolveWithCloud(local, cloud, _preferences.BackendUserId()))
        _model.ResolveConflictWithCloud().Forget();
    else
        _model.ResolveConflictWithLocal().Forget();
}

void CloudSaveConflictSelectionPanelPresenter::Fill(CloudSavegameConflictSelectionView& side, Savegame& savegame) {
    // The time played has passed, so it counts whole seconds down, where a countdown would round them up.
    const double played = std::floor(savegame.Metadata.TotalPlayTime.TotalSeconds());
    side.LastSavedText->SetText(Translate("total_playtime") + ": " +
                                Colorize(Formatter::HoursOnlyTime(played), Colors::HighLightCloudSave));
    // The chapter shown is at least 1: a savegame whose current chapter is 0 reads as 1.
    side.LevelText->SetText(
        Translate("highest_chapter") + " " +
        Colorize(Formatter::Amount(std::max(1, CurrentChapterOf(savegame))), Colors::HighLightCloudSave));
}

void CloudSaveConflictSelectionPanelPresenter::SetupAndOpen(const CloudSaveConflictData& conflict) {
    CloudSaveConflictSelectionPanelView& view = View();
    Fill(*view.Cloud, *conflict.CloudSavegame);
    Fill(*view.Local, _savegames.Savegame());
    // Without leave to overwrite, as when the savegame is linked to another account, the model
    // refuses the local choice outside debug builds by throwing, so the side is offered there only
    // with that leave.
    view.Local->SetVisible(conflict.AllowCloudSavegameOverwrite || _environment.IsDebugBuild());
    view.Local->SetReleaseNoticeVisible(!conflict.AllowCloudSavegameOverwrite);
    Open();
}

void CloudSaveConflictSelectionPanelPresenter::InitializeView() {
    View()
        .Cloud->Button->OnButtonClicked()
        .Subscribe([this] {
            // The panel closes while the model still works. If its backup of the local savegame
            // fails, the conflict stays pending and comes up again after the next scene.
            _model.ResolveConflictWithCloud().Forget();
            Close();
        })
        .AddTo(Lifetime());
    View()
        .Local->Button->OnButtonClicked()
        .Subscribe([this] {
            // A "no" leaves both the panel and the conflict as they are, so the cloud's side can
            // still be chosen.
            _messages.AskForConfirmation(Translate("override_cloudsave_with_local"), [this](bool yes) {
                if (!yes)
                    return;
                _model.ResolveConflictWithLocal().Forget();
                Close();
            });
        })
        .AddTo(Lifetime());
}

} // namespace brackwold
