/*
 * Binds the two models that write run snapshots and choose their moments, and separately the panel
 * that offers a stored run. The models belong in one scope because EventRunModel injects
 * IRunResumeModel.
 */
#include "game/run/level/resume/run_resume_installer.h"

#include "game/run/hud/power_ups_strip/power_ups_in_use_view.h"
#include "game/run/level/resume/event_run_model.h"
#include "game/run/level/resume/run_resume_model.h"
#include "game/run/level/resume/run_resume_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallRunResume(Container& container) {
    container.BindInterfacesAsSingleTo<RunResumeModel, IRunResumeModel>();
    container.BindInterfacesAsSingleTo<EventRunModel, IEventRunModel>();
}

void InstallRunResumePanel(Container& container) {
    BindPanel<RunResumePresenter>(container, "main_screen/run_resume_panel");
}

} // namespace brackwold
