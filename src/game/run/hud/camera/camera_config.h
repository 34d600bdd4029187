#pragma once

#include "base/records/record.h"

namespace brackwold {

struct CameraConfig {
    /// How far above the hero the middle of the view lies, in units.
    float CameraHeight = 2;
    /// The share of the remaining distance that the camera covers in a second.
    float LerpSpeed = 0;

    RECORD(CameraConfig, CameraHeight, Required(LerpSpeed));
};

} // namespace brackwold
