#pragma once

#include "game/app/platform/i_preferences_manager.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <memory>

namespace brackwold {

class ICloudSaveModel;
class IEnvironmentProvider;
class IGenericMessageService;
class ISavegameService;
class ISceneManagementService;
class Label;
struct CloudSaveConflictData;
struct Savegame;

/// One side of the choice: how long that savegame was played and how far it got.
class CloudSavegameConflictSelectionView final : public Component {
public:
    Label* Header = nullptr;
    Label* ReleaseNotice = nullptr;
    Label* LastSavedText = nullptr;
    Label* LevelText = nullptr;
    ReactiveButton* Button = nullptr;

    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    /// Says that a release build would not offer this side.
    void SetReleaseNoticeVisible(bool visible);

    COMPONENT(CloudSavegameConflictSelectionView, Header, ReleaseNotice, LastSavedText, LevelText, Button);
};

class CloudSaveConflictSelectionPanelView final : public PanelView {
public:
    CloudSavegameConflictSelectionView* Cloud = nullptr;
    CloudSavegameConflictSelectionView* Local = nullptr;

    COMPONENT(CloudSaveConflictSelectionPanelView, Cloud, Local);
};

/// Settles every conflict of the cloud save: by the automatic rule in release builds, without a word; by the
/// developer's choice in this panel in debug builds.
class CloudSaveConflictSelectionPanelPresenter final : public PanelPresenter<CloudSaveConflictSelectionPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnConflictDetected(const std::shared_ptr<CloudSaveConflictData>& conflict);
    void SetupAndOpen(const CloudSaveConflictData& conflict);
    void AutoResolve(const CloudSaveConflictData& conflict);
    static void Fill(CloudSavegameConflictSelectionView& side, Savegame& savegame);

    ICloudSaveModel& _model = Inject();
    ISavegameService& _savegames = Inject();
    ISceneManagementService& _scenes = Inject();
    IGenericMessageService& _messages = Inject();
    const IEnvironmentProvider& _environment = Inject();
    IPreferencesManager& _preferences = Inject();
};

} // namespace brackwold
