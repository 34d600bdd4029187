/*
 * Sets up steering as one view, one model and one presenter: the view comes from the joystick
 * template and answers as `IJoystick`, the model answers as `ITouchControlProvider`.
 */
#include "game/run/player/input/input_control_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/run/player/input/touch_control_model.h"
#include "game/run/player/input/touch_control_presenter.h"
#include "game/run/player/input/touch_control_view.h"

namespace brackwold {

void InstallInputControl(Container& container) {
    BindInterfacesToTemplate<TouchControlView, IJoystick>(container, "run/player/joystick");
    container.BindInterfacesAsSingleTo<TouchControlModel, ITouchControlProvider>();
    container.BindInterfacesAsSingleTo<TouchControlPresenter>();
}

} // namespace brackwold
