#pragma once

namespace brackwold {

/// The points in a frame at which work can run, in their order. FixedUpdate comes once for each physics step.
enum class FramePhase { FixedUpdate, Update, LateUpdate, EndOfFrame };

/// Scaled time stands still while the game is paused. Unscaled time does not, but skips long stalls. Real time
/// skips nothing.
enum class TimeType { Scaled = 0, Unscaled = 1, Real = 2 };

} // namespace brackwold
