#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/records/record.h"

namespace brackwold {

class IProgressPersistence;
class TouchControlModel;
class TouchControlView;

struct InputControlConfig {
    /// Whether the lights on the ring follow the steering.
    bool VisibleLightDirection = false;

    RECORD(InputControlConfig, VisibleLightDirection);
};

/// Joins the joystick to its model. Experienced players see it only while they touch it.
class TouchControlPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    IDisposer& _disposer = Inject();
    TouchControlView& _view = Inject();
    TouchControlModel& _model = Inject();
    const InputControlConfig& _config = Inject();
    IProgressPersistence& _progress = Inject();
};

} // namespace brackwold
