/*
 * Registers the interface's configs, view templates, services and panels with a container. Each
 * function covers one feature and can be called for a different scope, so what a feature depends
 * on must be bound in the same container or be within its reach.
 */
#include "game/ui/ui_installer.h"

#include "engine/assets/config.h"
#include "game/ui/animation_progress_model.h"
#include "game/ui/blockers/raycast_blocker_service.h"
#include "game/ui/blockers/raycast_mask_blocker_service.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/messages/generic_message_panel_presenter.h"
#include "game/ui/messages/generic_message_service.h"
#include "game/ui/messages/toaster.h"
#include "game/ui/pages/probabilities_panel.h"
#include "game/ui/panels/back_button_service.h"
#include "game/ui/panels/panel_background_fade.h"
#include "game/ui/panels/panel_bindings.h"
#include "game/ui/panels/panel_config.h"
#include "game/ui/panels/panel_management_service.h"
#include "game/ui/panels/panel_texture_release.h"
#include "game/ui/sprites_config.h"

namespace brackwold {

void InstallPanels(Container& container) {
    // PanelView looks its animation up in these configs through its node's scope, so they must be
    // within reach of every panel.
    BindConfig<PanelConfigs>(container, "ui/panel_animations");
    BindConfig<SpritesConfig>(container, "ui/sprites");
    BindTemplate<PanelBackgroundFadeView>(container, "panels/background_fade");
    container.BindInterfacesAsSingleTo<BackButtonService, IBackButtonService>();
    container.BindInterfacesAsSingleTo<PanelManagementService, IPanelManagementService>();
    container.BindInterfacesAsSingleTo<PanelBackgroundFadeService>();
    // Nobody asks for this class by an interface of its own. It is bound for IInitializable, whose
    // Initialize subscribes it to the panel service bound above.
    container.BindInterfacesAsSingleTo<PanelTextureRelease>();
}

// The toaster is put together from a template, a model and a presenter, while the message panel
// goes through BindPanel with its presenter and template path.
void InstallGenericMessages(Container& container) {
    BindTemplate<ToasterMessageView>(container, "panels/toaster");
    container.BindInterfacesAsSingleTo<ToasterMessageModel, IToasterMessageModel>();
    container.BindInterfacesAsSingleTo<ToasterMessagePresenter>();
    container.BindInterfacesAsSingleTo<GenericMessageService, IGenericMessageService>();
    BindPanel<GenericMessagePanelPresenter>(container, "panels/message");
}

// Two independent pairs, each a view template and the service bound to its own interface; neither
// stands in for the other.
void InstallRaycastBlockers(Container& container) {
    BindTemplate<RaycastBlockerView>(container, "panels/blocker");
    BindTemplate<RaycastMaskBlockerView>(container, "panels/mask_blocker");
    container.BindInterfacesAsSingleTo<RaycastBlockerService, IRaycastBlockerService>();
    container.BindInterfacesAsSingleTo<RaycastMaskBlockerService, IRaycastMaskBlockerService>();
}

void InstallProbabilitiesPanel(Container& container) {
    // A trigger reaches only those who subscribed to that very object, so whoever asks for the
    // panel and the presenter that opens it must share one instance.
    container.BindInterfacesAsSingleTo<ProbabilitiesPanelTrigger>();
    BindPanel<ProbabilitiesPanelPresenter>(container, "panels/probabilities");
}

void InstallRewardedAdButtons(Container& container) {
    // A factory and not a single instance, since there can be several such buttons, each with its
    // own presenter.
    container.BindFactory<IRewardedAdButtonPresenterFactory, RewardedAdButtonPresenter>();
}

void InstallAnimationProgress(Container& container) {
    // One instance for the container, so that whoever reports progress and whoever reads it see
    // the same state.
    container.BindInterfacesAsSingleTo<AnimationProgressModel>();
}

} // namespace brackwold
