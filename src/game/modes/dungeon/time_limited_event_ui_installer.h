#pragma once

namespace brackwold {

class Container;

/// The league event's panels and its summary, on the main screen.
void InstallTimeLimitedEventUI(Container& container);

} // namespace brackwold
