#pragma once

#include "game/app/update/version_panel_views.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IEmailUtility;
class IFlagsPersistence;
class IInboxModel;
class ILinkOpener;
class IUpdateService;
struct AppConfig;

/// The panel cannot be closed when the update is an immediate one.
class NewVersionAvailablePanelPresenter final : public PanelPresenter<NewVersionAvailablePanelView> {
    void InitializeView() override;
    void OnBeforeOpen() override;

    IUpdateService& _updates = Inject();
    const AppConfig& _config = Inject();
};

/// Keeps its panel open for as long as the inbox holds a blocking message.
class GameBlockerPanelPresenter final : public PanelPresenter<GameBlockerPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;

    IInboxModel& _inbox = Inject();
    IEmailUtility& _email = Inject();
};

/// Opens once after a savegame migration has asked for it.
class UpdatePanelPresenter final : public PanelPresenter<UpdatePanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;

    IFlagsPersistence& _flags = Inject();
    ILinkOpener& _links = Inject();
    const AppConfig& _config = Inject();
};

} // namespace brackwold
