#pragma once

#include "base/inject/container.h"
#include "base/inject/lifecycle.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"

namespace brackwold {

class GestureInputModel;
class TouchControlView;

/// Names each gesture for half a second in the joystick's debug line, to try the recogniser out on a device.
class GestureControlPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    void Show(std::string_view text);
    Task<> ClearLater(CancellationToken token);

    GestureInputModel& _gestures = Inject();
    TouchControlView& _view = Inject();
    IDisposer& _disposer = Inject();
    TransientDisposer _shown{_disposer};
};

/// Gestures steer nothing yet, so no scope installs this. It needs the joystick's bindings.
void InstallGestureControl(Container& container);

} // namespace brackwold
