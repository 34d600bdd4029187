#pragma once

namespace brackwold {

class Container;

/// Gameplay scope, after everything that the first snapshot reads.
void InstallRunResume(Container& container);
/// Main screen.
void InstallRunResumePanel(Container& container);

} // namespace brackwold
